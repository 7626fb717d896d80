/*
 * Fades a panel group's alpha to 0 or 1, with the background catching taps until the end callback
 * has run.
 */
#include "game/ui/screen_fader.h"

#include "engine/engine.h"
#include "engine/tween.h"

namespace game {

void ScreenFader::FadeIn(OnCompleteFade endCallback) { fade(0, std::move(endCallback)); }
void ScreenFader::FadeOut(OnCompleteFade endCallback) { fade(1, std::move(endCallback)); }

void ScreenFader::fade(float to, OnCompleteFade endCallback) {
  // The cover catches every tap while the fade runs.
  if (eng::Image* bg = background.Get()) bg->raycastTarget = true;
  eng::PanelGroup* group = canvasGroup.Get();
  eng::Handle<eng::Image> bg(background);
  // Holds the image by handle and looks it up after the callback, so an image gone by then is
  // skipped.
  auto done = [bg, cb = std::move(endCallback)] {
    if (cb) cb();
    if (eng::Image* b = bg.Get()) b->raycastTarget = false;
  };
  // With no group to animate the callback still runs, at once, so its caller is not left waiting.
  if (!group) {
    done();
    return;
  }
  eng::Engine::Get().GetTweens().Fade(group, to, duration)->OnComplete(std::move(done));
}

void FadeOutThen(OnCompleteFade step) {
  if (!ScreenFader::Exists()) {
    step();
    return;
  }
  ScreenFader::Instance().FadeOut(std::move(step));
}

ESCAPE_COMPONENT(ScreenFader);

}  // namespace game
