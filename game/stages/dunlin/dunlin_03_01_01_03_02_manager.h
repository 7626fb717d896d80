// The decoy shelf in the boat shed: the three wooden birds on their perches
// in the jetty's order; the solution slides the back board aside and hands
// over the goose token hidden behind it.
#pragma once

#include "engine/object.h"
#include "game/rooms/move_after_sort_room_manager.h"

namespace game {

class Dunlin_03_01_01_03_02_Manager : public MoveAfterSortRoomManager {
 public:
  template <class D>
  static void describe(D& d) {
    d.template base<MoveAfterSortRoomManager>();
  }

 protected:
  void Correct() override;
};

}  // namespace game
