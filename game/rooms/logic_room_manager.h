// A room whose objects change with one or more puzzle flags.
#pragma once

#include <vector>

#include "game/rooms/base_room_manager.h"
#include "game/rooms/logic_parameter.h"

namespace game {

class LogicRoomManager : public BaseRoomManager {
 public:
  template <class D>
  static void describe(D& d) {
    d.template base<BaseRoomManager>();
    d.field("defaultSprite", &LogicRoomManager::defaultSprite);
    d.field("logicParams", &LogicRoomManager::logicParams);
  }

 protected:
  void UpdateScreen() override;

  eng::Sprite defaultSprite;
  std::vector<LogicParameter> logicParams;
};

}  // namespace game
