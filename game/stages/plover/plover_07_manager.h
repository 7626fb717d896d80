// The kitchen. Its pictures test the pump handle before the tile, so the
// handle's picture is drawn as it stands before the tile is set, and a State
// overlay of the view shows the finished tile picture on it.
#pragma once

#include "engine/object.h"
#include "game/rooms/base_room_manager.h"

namespace game {

class Plover_07_Manager : public BaseRoomManager {
 public:
  eng::Sprite beforeSprite;
  eng::Sprite after1Sprite;
  eng::Sprite after2Sprite;

  template <class D>
  static void describe(D& d) {
    using M = Plover_07_Manager;
    d.template base<BaseRoomManager>();
    d.field("beforeSprite", &M::beforeSprite);
    d.field("after1Sprite", &M::after1Sprite);
    d.field("after2Sprite", &M::after2Sprite);
  }

 protected:
  void UpdateScreen() override;
};

}  // namespace game
