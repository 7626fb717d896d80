// The top of the keeper's desk: a thing to take, and the desk's drawer shown
// shut or open as its lock below has left it.
#pragma once

#include <vector>

#include "engine/object.h"
#include "game/rooms/get_room_manager.h"
#include "game/rooms/logic_parameter.h"

namespace game {

class Heron_08_01_Manager : public GetRoomManager {
 public:
  std::vector<LogicParameter> logicParams;

  template <class D>
  static void describe(D& d) {
    d.template base<GetRoomManager>();
    d.field("logicParams", &Heron_08_01_Manager::logicParams);
  }

 protected:
  void UpdateScreen() override;
};

}  // namespace game
