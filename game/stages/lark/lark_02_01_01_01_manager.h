// The doll's house front: its windows follow the mouse and the mole.
#pragma once

#include "game/rooms/base_room_manager.h"

namespace game {

class Lark_02_01_01_01_Manager : public BaseRoomManager {
 public:
  eng::Sprite beforeSprite;
  eng::Sprite after1Sprite;
  eng::Sprite after2Sprite;

  template <class D>
  static void describe(D& d) {
    using M = Lark_02_01_01_01_Manager;
    d.template base<BaseRoomManager>();
    d.field("beforeSprite", &M::beforeSprite);
    d.field("after1Sprite", &M::after1Sprite);
    d.field("after2Sprite", &M::after2Sprite);
  }

 protected:
  void UpdateScreen() override;
};

}  // namespace game
