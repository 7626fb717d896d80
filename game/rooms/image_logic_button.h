// A dial whose looks are pictures (digits, symbols, colours drawn as art).
#pragma once

#include <vector>

#include "engine/math.h"
#include "engine/node.h"
#include "engine/object.h"
#include "engine/ui.h"
#include "game/rooms/logic_base_button.h"

namespace game {

class ImageLogicButton : public LogicBaseButton {
 public:
  int GetMaxIndex() const override;
  void Show() override;

  template <class D>
  static void describe(D& d) {
    d.template base<LogicBaseButton>();
    d.field("sprites", &ImageLogicButton::sprites);
    d.field("buttonImage", &ImageLogicButton::buttonImage);
  }

 protected:
  std::vector<eng::Sprite> sprites;
  eng::Handle<eng::Image> buttonImage;
};

}  // namespace game
