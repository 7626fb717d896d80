// One plate of a sort puzzle. Its flag slot holds the number of the item
// lying on it: 0 empty, -1 also empty (rewritten to 0 on the first tap).
#pragma once

#include <vector>

#include "engine/object.h"
#include "engine/reflect.h"
#include "engine/ui.h"
#include "game/core/enums.h"
#include "game/rooms/event_button.h"

namespace game {

struct SortParameter {
  eng::Handle<EventButton> SortButton;
  eng::Handle<eng::Image> ItemImage;
  std::vector<eng::Sprite> ItemSprites;  // one per answer position
  LogicFlags SortLogicFlag = LogicFlags::None;

  template <class D>
  static void describe(D& d) {
    d.name("SortParameter");
    d.field("SortButton", &SortParameter::SortButton);
    d.field("ItemImage", &SortParameter::ItemImage);
    d.field("ItemSprites", &SortParameter::ItemSprites);
    d.field("SortLogicFlag", &SortParameter::SortLogicFlag);
  }
};

}  // namespace game
