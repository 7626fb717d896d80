// The firebox: a lit match lights it; with the pizza already in the oven
// that warms it.
#pragma once

#include "game/rooms/use_room_manager.h"

namespace game {

class Lark_05_01_01_01_02_Manager : public UseRoomManager {
 public:
  template <class D>
  static void describe(D& d) {
    d.template base<UseRoomManager>();
  }

 protected:
  void UseItem(EventButton* eventButton) override;
};

}  // namespace game
