// A puff of smoke over the smokehouse stove: shown, it rises 600 units in
// 8 s, swinging left and right ever wider, then hides itself.
#pragma once

#include "engine/object.h"
#include "game/rooms/self_hiding_motion.h"

namespace game {

class Dunlin_Smoke_Manager : public SelfHidingMotion {
 public:
  static constexpr float RISE_SECONDS = 8.0f;
  static constexpr int SUBDIVISIONS = 10;

  template <class D>
  static void describe(D& d) {
    d.template base<SelfHidingMotion>();
  }

 protected:
  void buildMotion(eng::Tweens& tweens, eng::TweenSequence& motion) override;
};

}  // namespace game
