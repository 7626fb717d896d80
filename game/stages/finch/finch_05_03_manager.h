// The capsule machine: its service panel opens with the colour lock, and the
// bulb goes into the socket behind it.
#pragma once

#include "engine/object.h"
#include "game/rooms/logic_parameter.h"
#include "game/rooms/use_room_manager.h"

namespace game {

class Finch_05_03_Manager : public UseRoomManager {
 public:
  LogicParameter logicParam;

  template <class D>
  static void describe(D& d) {
    d.template base<UseRoomManager>();
    d.field("logicParam", &Finch_05_03_Manager::logicParam);
  }

 protected:
  void UpdateScreen() override;
};

}  // namespace game
