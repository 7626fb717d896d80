// A dial whose looks are tints of one image.
#pragma once

#include <vector>

#include "engine/math.h"
#include "engine/node.h"
#include "engine/object.h"
#include "engine/ui.h"
#include "game/rooms/logic_base_button.h"

namespace game {

// Gives LogicBaseButton the number of looks and the drawing of the current one, both taken from
// the colour list.
class ColorLogicButton : public LogicBaseButton {
 public:
  // A count, not the last index: three colours give 3, and Show draws for indexes 0 to 2.
  int GetMaxIndex() const override;
  void Show() override;

  template <class D>
  static void describe(D& d) {
    d.template base<LogicBaseButton>();
    d.field("colorImage", &ColorLogicButton::colorImage);
    d.field("colors", &ColorLogicButton::colors);
  }

 protected:
  eng::Handle<eng::Image> colorImage;
  std::vector<eng::Color> colors;
};

}  // namespace game
