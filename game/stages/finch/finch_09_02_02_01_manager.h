// The ladder box's lock: solved, the box opens, the folded ladder is handed
// over as its animation ends, and the player is back at the shelf.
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
  void OnAnimeEnd() override;
};

}  // namespace game
