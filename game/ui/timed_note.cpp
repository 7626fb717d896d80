/*
 * Counts a note's time down frame by frame and switches its node off at the end; Show sets the
 * count that OnFrame spends.
 */
#include "game/ui/timed_note.h"

#include <algorithm>

#include "engine/node.h"
#include "engine/ui.h"

namespace game {

void TimedNote::setAlpha(float a) {
  if (auto* g = GetNode().GetComponent<eng::PanelGroup>()) g->alpha = a;
}

void TimedNote::Show() {
  remaining_ = seconds + fadeSeconds;
  setAlpha(1);
  GetNode().SetActive(true);
}

void TimedNote::OnActivate() {
  if (showOnActivate) Show();
}

void TimedNote::OnFrame(float dt) {
  if (remaining_ <= 0) return;
  remaining_ -= dt;
  if (remaining_ <= 0) {
    remaining_ = 0;
    GetNode().SetActive(false);
    return;
  }
  // With the defaults, alpha stays 1 until 0.3 s remain; 0.15 s left gives 0.5.
  setAlpha(fadeSeconds > 0 ? std::clamp(remaining_ / fadeSeconds, 0.0f, 1.0f) : 1.0f);
}

ESCAPE_COMPONENT(TimedNote);

}  // namespace game
