// A button that gives an item when tapped.
#pragma once

#include <string>

#include "engine/callback_list.h"
#include "engine/component.h"
#include "game/core/enums.h"

namespace game {

class ItemGotButton : public eng::Component {
 public:
  eng::CallbackList<> Clicked;  // raised after the item was given
  ItemTypes item = ItemTypes::None;
  std::string clickSound;

  void OnClicked();

  template <class D>
  static void describe(D& d) {
    d.template base<eng::Component>();
    d.field("item", &ItemGotButton::item);
    d.field("clickSound", &ItemGotButton::clickSound);
    d.click("OnClicked", &ItemGotButton::OnClicked);
  }
};

}  // namespace game
