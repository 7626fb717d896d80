// The goose's nest box, seen close: what lies in it shows once the goose
// has been woken and stood up; it only redraws.
#pragma once

#include <vector>

#include "engine/object.h"
#include "game/rooms/base_room_manager.h"
#include "game/rooms/logic_parameter.h"

namespace game {

class Dunlin_02_04_01_Manager : public BaseRoomManager {
 public:
  eng::Sprite defaultSprite;
  std::vector<LogicParameter> logicParams;

  template <class D>
  static void describe(D& d) {
    d.template base<BaseRoomManager>();
    d.field("defaultSprite", &Dunlin_02_04_01_Manager::defaultSprite);
    d.field("logicParams", &Dunlin_02_04_01_Manager::logicParams);
  }

 protected:
  void UpdateScreen() override;
};

}  // namespace game
