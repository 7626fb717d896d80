// The weather house: figures on its stands; once set right it shows frost
// for good.
#pragma once

#include "game/rooms/move_after_sort_room_manager.h"

namespace game {

class Lark_02_02_01_01_Manager : public MoveAfterSortRoomManager {
 public:
  eng::Sprite afterSprite;

  template <class D>
  static void describe(D& d) {
    d.template base<MoveAfterSortRoomManager>();
    d.field("afterSprite", &Lark_02_02_01_01_Manager::afterSprite);
  }

 protected:
  void UpdateScreen() override;
};

}  // namespace game
