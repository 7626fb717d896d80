// The ladder box's lock: solved, the folded ladder is handed over, the box
// opens, and the player is back at the shelf.
#pragma once

#include "engine/object.h"
#include "game/rooms/move_after_logic_room_manager.h"

namespace game {

class Finch_09_02_02_01_Manager : public MoveAfterLogicRoomManager {
 public:
  template <class D>
  static void describe(D& d) {
    d.template base<MoveAfterLogicRoomManager>();
  }

 protected:
  void Correct() override;
};

}  // namespace game
