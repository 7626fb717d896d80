// The workbench at the back of the boat shed, dark until the glow-worm
// lantern hangs on its hook: a plain use.
#pragma once

#include "engine/object.h"
#include "game/rooms/use_room_manager.h"

namespace game {

class Dunlin_03_01_01_03_Manager : public UseRoomManager {
 public:
  template <class D>
  static void describe(D& d) {
    d.template base<UseRoomManager>();
  }
};

}  // namespace game
