/*
 * Compares the save store's failing state with the one last told and, on a change, restarts a
 * timer that drives the notice's fade in and out.
 */
#include "game/ui/save_notice.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/node.h"
#include "engine/save_store.h"
#include "game/ui/text_manager.h"

namespace game {

void SaveNotice::OnStart() {
  if (!IsDuplicate() && shownFor_ < 0) setAlpha(0);
}

void SaveNotice::OnFrame(float dt) {
  if (IsDuplicate()) return;
  const bool failing = eng::Engine::Get().Saves().Failing();
  // toldFailing_ starts as false, so a store that works from the beginning brings up no notice.
  if (failing != toldFailing_) {
    toldFailing_ = failing;
    show(failing);
    return;
  }
  if (shownFor_ < 0) return;
  shownFor_ += dt;
  const float fadeIn = std::min(1.0f, shownFor_ / FADE_IN_SECONDS);
  // With showSeconds 5, a time of 5.25 gives (5 + 0.5 - 5.25) / 0.5 = 0.5; at 5.5 it reaches 0 and
  // the notice ends.
  const float fadeOut = std::clamp((showSeconds + FADE_OUT_SECONDS - shownFor_) / FADE_OUT_SECONDS, 0.0f, 1.0f);
  setAlpha(std::min(fadeIn, fadeOut));
  if (fadeOut <= 0) shownFor_ = -1;
}

void SaveNotice::show(bool failed) {
  shownId_ = failed ? failedTextId : recoveredTextId;
  shownFor_ = 0;
  // The text of the language in use when it is shown.
  if (eng::Text* t = text.Get()) t->text = TextManager::Get(shownId_);
  if (eng::Node* n = failedBadge.Get()) n->SetActive(failed);
  if (eng::Node* n = recoveredBadge.Get()) n->SetActive(!failed);
  setAlpha(0);
}

void SaveNotice::setAlpha(float alpha) {
  if (eng::PanelGroup* g = canvasGroup.Get()) g->alpha = alpha;
}

ESCAPE_COMPONENT(SaveNotice);

}  // namespace game
