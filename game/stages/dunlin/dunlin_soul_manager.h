// A rising picture (a thought bubble over the dog): shown, it appears at
// once, then floats up, grows and fades out over 6 s, and hides itself.
#pragma once

#include "engine/object.h"
#include "game/rooms/self_hiding_motion.h"

namespace game {

class Dunlin_Soul_Manager : public SelfHidingMotion {
 public:
  static constexpr float START_Y = 100.0f;
  static constexpr float END_Y = 600.0f;
  static constexpr float APPEAR_SECONDS = 0.05f;
  static constexpr float RISE_SECONDS = 6.0f;
  static constexpr float END_SCALE = 1.2f;

  template <class D>
  static void describe(D& d) {
    d.template base<SelfHidingMotion>();
  }

 protected:
  void buildMotion(eng::Tweens& tweens, eng::TweenSequence& motion) override;
};

}  // namespace game
