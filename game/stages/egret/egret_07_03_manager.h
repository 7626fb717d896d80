// The glass frame outside the summerhouse: the torch lies on its lid; taken,
// it uncovers the lid's padlocked bolt, and once the small key has opened
// it, the frame is seen open.
#pragma once

#include "engine/object.h"
#include "game/rooms/get_room_manager.h"

namespace game {

class Egret_07_03_Manager : public GetRoomManager {
 public:
  eng::Sprite boltSprite;

  template <class D>
  static void describe(D& d) {
    d.template base<GetRoomManager>();
    d.field("boltSprite", &Egret_07_03_Manager::boltSprite);
  }

 protected:
  void UpdateScreen() override;
};

}  // namespace game
