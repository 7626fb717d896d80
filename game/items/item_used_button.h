// A button that consumes the selected item when it is the right one.
#pragma once

#include <string>

#include "engine/callback_list.h"
#include "engine/component.h"
#include "game/core/enums.h"

namespace game {

class ItemUsedButton : public eng::Component {
 public:
  eng::CallbackList<> Clicked;  // raised after a successful use
  ItemTypes item = ItemTypes::None;
  bool removeItem = true;
  LogicFlags usedFlag = LogicFlags::None;
  std::string clickSound;

  void OnClicked();

  template <class D>
  static void describe(D& d) {
    d.template base<eng::Component>();
    d.field("item", &ItemUsedButton::item);
    d.field("removeItem", &ItemUsedButton::removeItem);
    d.field("usedFlag", &ItemUsedButton::usedFlag);
    d.field("clickSound", &ItemUsedButton::clickSound);
    d.click("OnClicked", &ItemUsedButton::OnClicked);
  }
};

}  // namespace game
