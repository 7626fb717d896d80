// A dial that slides a node through local positions.
#pragma once

#include <vector>

#include "engine/math.h"
#include "engine/node.h"
#include "engine/object.h"
#include "engine/ui.h"
#include "game/rooms/logic_base_button.h"

namespace game {

class MoveLogicButton : public LogicBaseButton {
 public:
  int GetMaxIndex() const override;
  void Show() override;

  template <class D>
  static void describe(D& d) {
    d.template base<LogicBaseButton>();
    d.field("targetTransform", &MoveLogicButton::targetTransform);
    d.field("movePositions", &MoveLogicButton::movePositions);
  }

 protected:
  // If this resolves to nothing, taps still step the index but nothing moves.
  eng::Handle<eng::Node> targetTransform;
  // One entry per dial position. Entry 0 is not applied at start, so it should match where the
  // scene places the node.
  std::vector<eng::Vec3> movePositions;
};

}  // namespace game
