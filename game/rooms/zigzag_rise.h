// A picture that rises in a widening zigzag (a note, a puff of smoke): shown,
// it starts at (defaultPosX, -100) and climbs 700 units in 8 s, swinging 5,
// 10, 20 and 30 units to either side, then hides itself.
#pragma once

#include "engine/object.h"
#include "game/rooms/self_hiding_motion.h"

namespace game {

class ZigzagRise : public SelfHidingMotion {
 public:
  static constexpr float RISE_SECONDS = 8.0f;
  static constexpr float START_Y = -100.0f;
  static constexpr int SUBDIVISIONS = 10;

  bool IsRising() const { return IsMoving(); }

  template <class D>
  static void describe(D& d) {
    d.template base<SelfHidingMotion>();
  }

 protected:
  void buildMotion(eng::Tweens& tweens, eng::TweenSequence& motion) override;
};

}  // namespace game
