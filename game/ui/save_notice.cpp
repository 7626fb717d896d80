#include "game/ui/save_notice.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/save_store.h"
#include "game/ui/text_manager.h"

namespace game {

void SaveNotice::OnStart() {
  if (!IsDuplicate() && shownFor_ < 0) setAlpha(0);
}

void SaveNotice::OnFrame(float dt) {
  if (IsDuplicate()) return;
  const bool failing = eng::Engine::Get().Saves().Failing();
  if (failing != toldFailing_) {
    toldFailing_ = failing;
    show(failing ? failedTextId : recoveredTextId);
    return;
  }
  if (shownFor_ < 0) return;
  shownFor_ += dt;
  const float fadeIn = std::min(1.0f, shownFor_ / FADE_IN_SECONDS);
  const float fadeOut = std::clamp((showSeconds + FADE_OUT_SECONDS - shownFor_) / FADE_OUT_SECONDS, 0.0f, 1.0f);
  setAlpha(std::min(fadeIn, fadeOut));
  if (fadeOut <= 0) shownFor_ = -1;
}

void SaveNotice::show(int textId) {
  shownId_ = textId;
  shownFor_ = 0;
  // The text of the language in use when it is shown.
  if (eng::Text* t = text.Get()) t->text = TextManager::Get(textId);
  setAlpha(0);
}

void SaveNotice::setAlpha(float alpha) {
  if (eng::PanelGroup* g = canvasGroup.Get()) g->alpha = alpha;
}

ESCAPE_COMPONENT(SaveNotice);

}  // namespace game
