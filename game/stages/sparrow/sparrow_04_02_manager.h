// The stove's firebox: the striker lights it and the player moves on to the
// steamer above; what the steamer gives off shows here too.
#pragma once

#include "engine/object.h"
#include "game/rooms/logic_parameter.h"
#include "game/rooms/move_after_use_room_manager.h"

namespace game {

class Sparrow_04_02_Manager : public MoveAfterUseRoomManager {
 public:
  template <class D>
  static void describe(D& d) {
    using M = Sparrow_04_02_Manager;
    d.template base<MoveAfterUseRoomManager>();
    d.field("logicParam", &M::logicParam);
  }

 protected:
  void UpdateScreen() override;

  LogicParameter logicParam;
};

}  // namespace game
