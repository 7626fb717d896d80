// The lock of the beaver's treasure chest: four colour wheels set to the
// signal lantern's flashes. The blue float is handed over the moment the
// answer is found, before the chest's lid opens.
#pragma once

#include "engine/object.h"
#include "game/rooms/move_after_logic_room_manager.h"

namespace game {

class Dunlin_07_02_01_02_01_Manager : public MoveAfterLogicRoomManager {
 public:
  template <class D>
  static void describe(D& d) {
    d.template base<MoveAfterLogicRoomManager>();
  }

 protected:
  void Correct() override;
};

}  // namespace game
