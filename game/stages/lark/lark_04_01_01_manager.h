// The cellar: the folded ladder to take, and what the pipes' puzzle reveals.
#pragma once

#include <vector>

#include "game/rooms/get_room_manager.h"
#include "game/rooms/logic_parameter.h"

namespace game {

class Lark_04_01_01_Manager : public GetRoomManager {
 public:
  std::vector<LogicParameter> logicParams;

  template <class D>
  static void describe(D& d) {
    d.template base<GetRoomManager>();
    d.field("logicParams", &Lark_04_01_01_Manager::logicParams);
  }

 protected:
  void UpdateScreen() override;
};

}  // namespace game
