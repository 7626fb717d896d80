// The cat's corner of the summerhouse: the cat has brought the cloche's key
// from the shed; taken, the key leaves the cloche still locked beside the
// cat, and once the key has opened it, the open cloche is seen here too.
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
