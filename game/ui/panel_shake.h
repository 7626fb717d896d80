// A short sideways shake of a puzzle's panel when its answer is wrong: feel
// only; the node ends exactly where it started, and no rule waits for it.
#pragma once

#include "engine/component.h"
#include "engine/math.h"
#include "engine/reflect.h"
#include "engine/tween.h"

namespace game {

class PanelShake : public eng::Component {
 public:
  static constexpr float DURATION = 0.32f;
  static constexpr float AMPLITUDE = 10.0f;  // canvas units

  // Shakes node, starting over when it is already shaking. The shake lives
  // in a component added to the node on first use.
  static void Shake(eng::Node& node);
  bool Shaking() const { return tween_ && tween_->IsActive(); }

  void OnDestroyed() override;
  template <class D>
  static void describe(D& d) {
    d.template base<eng::Component>();
  }

 private:
  void start();
  void stop();
  eng::Vec3 rest_{};
  eng::TweenPtr tween_;
};

}  // namespace game
