// A pressable button of an order puzzle: plays its sound and reports its
// identity to the puzzle's room.
#pragma once

#include <string>

#include "engine/callback_list.h"
#include "engine/component.h"
#include "game/rooms/order_button_types.h"

namespace game {

class OrderLogicButton : public eng::Component {
 public:
  using ClickHandler = eng::CallbackList<OrderButtonTypes>;
  ClickHandler Clicked;

  void OnClicked();
  OrderButtonTypes ButtonType() const { return buttonType; }

  template <class D>
  static void describe(D& d) {
    d.template base<eng::Component>();
    d.field("buttonType", &OrderLogicButton::buttonType);
    d.field("clickSound", &OrderLogicButton::clickSound);
    d.click("OnClicked", &OrderLogicButton::OnClicked);
  }

 protected:
  OrderButtonTypes buttonType = OrderButtonTypes::None;
  std::string clickSound = "input";
};

}  // namespace game
