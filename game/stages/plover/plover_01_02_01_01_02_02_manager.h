// The weight's hook and the drawer under it: the weight is hung, the wound
// clock lifts it and opens the drawer, and the music book in it can be taken.
#pragma once

#include "game/rooms/get_after_use_room_manager.h"

namespace game {

class Plover_01_02_01_01_02_02_Manager : public GetAfterUseRoomManager {
 public:
  template <class D>
  static void describe(D& d) {
    d.template base<GetAfterUseRoomManager>();
  }

 protected:
  void UpdateScreen() override;
};

}  // namespace game
