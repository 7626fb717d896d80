// A floating picture (a music note, a snow puff) that rises in a widening
// zigzag for as long as its node is shown, then hides itself. Whoever shows
// the node starts it again from the bottom.
#pragma once

#include <memory>

#include "engine/component.h"
#include "engine/tween.h"

namespace game {

class Lark_Musicnotes_Manager : public eng::Component {
 public:
  static constexpr float RISE_SECONDS = 8.0f;
  static constexpr float START_Y = -100.0f;

  float defaultPosX = 0;

  void OnActivate() override;
  void OnDeactivate() override;
  bool IsRising() const { return sequence && sequence->IsActive(); }

  template <class D>
  static void describe(D& d) {
    d.template base<eng::Component>();
    d.field("defaultPosX", &Lark_Musicnotes_Manager::defaultPosX);
  }

 protected:
  std::shared_ptr<eng::TweenSequence> sequence;
};

}  // namespace game
