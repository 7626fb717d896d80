// A dial that grows or shrinks a node through local scales.
#pragma once

#include <vector>

#include "engine/math.h"
#include "engine/node.h"
#include "engine/object.h"
#include "engine/ui.h"
#include "game/rooms/logic_base_button.h"

namespace game {

class ScaleLogicButton : public LogicBaseButton {
 public:
  int GetMaxIndex() const override;
  void Show() override;

  template <class D>
  static void describe(D& d) {
    d.template base<LogicBaseButton>();
    d.field("targetTransform", &ScaleLogicButton::targetTransform);
    d.field("scales", &ScaleLogicButton::scales);
  }

 protected:
  eng::Handle<eng::Node> targetTransform;
  std::vector<eng::Vec3> scales;
};

}  // namespace game
