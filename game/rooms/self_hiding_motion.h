// A picture that moves by a tween sequence for as long as its node is shown
// and hides itself when the motion ends; hiding the node (or its room) stops
// the motion and hides it too, so whoever shows it again restarts it from
// its start. Subclasses give the motion of one showing.
#pragma once

#include <memory>

#include "engine/component.h"
#include "engine/tween.h"

namespace game {

class SelfHidingMotion : public eng::Component {
 public:
  float defaultPosX = 0;  // horizontal local position of the motion

  void OnActivate() override;
  void OnDeactivate() override;
  bool IsMoving() const { return sequence && sequence->IsActive(); }

  template <class D>
  static void describe(D& d) {
    d.template base<eng::Component>();
    d.field("defaultPosX", &SelfHidingMotion::defaultPosX);
  }

 protected:
  // Puts the node at its start and fills the fresh sequence with its motion.
  virtual void buildMotion(eng::Tweens& tweens, eng::TweenSequence& motion) = 0;

  std::shared_ptr<eng::TweenSequence> sequence;
};

}  // namespace game
