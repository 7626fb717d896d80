// The dovecote's hatch at the top of the ladder: the crank handle opens it
// and leads into the loft; afterwards the open button leads in again with
// an opening animation of its own. The door with its own opening is the
// library's DoorAfterUseRoom2Manager, whose field and Open this room uses.
#pragma once

#include "game/rooms/door_after_use_room2_manager.h"

namespace game {

class Egret_04_01_01_Manager : public DoorAfterUseRoom2Manager {
 public:
  template <class D>
  static void describe(D& d) {
    d.template base<DoorAfterUseRoom2Manager>();
  }
};

}  // namespace game
