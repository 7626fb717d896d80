// The mole's study: once the mole has its spectacles it opens the trapdoor
// and the desk's case is no longer of interest.
#pragma once

#include "engine/node.h"
#include "engine/object.h"
#include "game/rooms/logic_room_manager.h"

namespace game {

class Lark_02_01_01_01_02_Manager : public LogicRoomManager {
 public:
  eng::Sprite afterSprite;
  eng::Handle<eng::Node> beforeInputUI;

  template <class D>
  static void describe(D& d) {
    using M = Lark_02_01_01_01_02_Manager;
    d.template base<LogicRoomManager>();
    d.field("afterSprite", &M::afterSprite);
    d.field("beforeInputUI", &M::beforeInputUI);
  }

 protected:
  void UpdateScreen() override;
};

}  // namespace game
