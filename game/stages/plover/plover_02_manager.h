// The organ room: the organ without and with its crank, open, and the wall
// cupboard beside it unlocked.
#pragma once

#include "engine/object.h"
#include "game/rooms/base_room_manager.h"

namespace game {

class Plover_02_Manager : public BaseRoomManager {
 public:
  eng::Sprite beforeSprite;
  eng::Sprite after1Sprite;
  eng::Sprite after2Sprite;
  eng::Sprite after3Sprite;

  template <class D>
  static void describe(D& d) {
    using M = Plover_02_Manager;
    d.template base<BaseRoomManager>();
    d.field("beforeSprite", &M::beforeSprite);
    d.field("after1Sprite", &M::after1Sprite);
    d.field("after2Sprite", &M::after2Sprite);
    d.field("after3Sprite", &M::after3Sprite);
  }

 protected:
  void UpdateScreen() override;
};

}  // namespace game
