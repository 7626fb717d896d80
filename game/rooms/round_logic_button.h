// A dial that turns a node through rotations given in world space.
#pragma once

#include <vector>

#include "engine/math.h"
#include "engine/node.h"
#include "engine/object.h"
#include "engine/ui.h"
#include "game/rooms/logic_base_button.h"

namespace game {

class RoundLogicButton : public LogicBaseButton {
 public:
  int GetMaxIndex() const override;
  void Show() override;

  template <class D>
  static void describe(D& d) {
    d.template base<LogicBaseButton>();
    d.field("targetTransform", &RoundLogicButton::targetTransform);
    d.field("degrees", &RoundLogicButton::degrees);
  }

 protected:
  eng::Handle<eng::Node> targetTransform;
  std::vector<eng::Vec3> degrees;  // Euler angles about x, y, z
};

}  // namespace game
