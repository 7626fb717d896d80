// The full-screen fade around scene loads. Created once and kept across
// scene loads; a fader that a later scene brings along removes itself.
#pragma once

#include <functional>

#include "engine/object.h"
#include "engine/ui.h"
#include "game/core/scene_singleton.h"

namespace game {

using OnCompleteFade = std::function<void()>;

class ScreenFader : public SceneSingleton<ScreenFader> {
 public:
  eng::Handle<eng::PanelGroup> canvasGroup;
  eng::Handle<eng::Image> background;
  float duration = 0.5f;

  void FadeIn(OnCompleteFade endCallback = nullptr);
  void FadeOut(OnCompleteFade endCallback = nullptr);

  template <class D>
  static void describe(D& d) {
    d.template base<SceneSingleton<ScreenFader>>();
    d.field("canvasGroup", &ScreenFader::canvasGroup);
    d.field("background", &ScreenFader::background);
    d.field("duration", &ScreenFader::duration);
  }

 private:
  void fade(float to, OnCompleteFade endCallback);
};

// Runs a fade-out when a fader exists and then step; without one, step at once.
void FadeOutThen(OnCompleteFade step);

}  // namespace game
