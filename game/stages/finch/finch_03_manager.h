// The prize counter wall: the sailor's cap taken off the toy carousel, then
// the carousel whole again.
#pragma once

#include "game/rooms/base_room_manager.h"

namespace game {

class Finch_03_Manager : public BaseRoomManager {
 public:
  eng::Sprite beforeSprite;
  eng::Sprite afterSprite;
  eng::Sprite after2Sprite;

  template <class D>
  static void describe(D& d) {
    using M = Finch_03_Manager;
    d.template base<BaseRoomManager>();
    d.field("beforeSprite", &M::beforeSprite);
    d.field("afterSprite", &M::afterSprite);
    d.field("after2Sprite", &M::after2Sprite);
  }

 protected:
  void UpdateScreen() override;
};

}  // namespace game
