// The clock face's three windows: their lock opens the little door at the
// left of the works, where the organ's crank is kept.
#pragma once

#include "engine/node.h"
#include "engine/object.h"
#include "game/rooms/logic_room_manager.h"

namespace game {

class Plover_01_02_01_01_01_Manager : public LogicRoomManager {
 public:
  eng::Sprite afterSprite;
  eng::Handle<eng::Node> beforeInputUI;  // scene data of the room; the behaviour leaves it alone

  template <class D>
  static void describe(D& d) {
    d.template base<LogicRoomManager>();
    d.field("afterSprite", &Plover_01_02_01_01_01_Manager::afterSprite);
    d.field("beforeInputUI", &Plover_01_02_01_01_01_Manager::beforeInputUI);
  }

 protected:
  void UpdateScreen() override;
};

}  // namespace game
