// The beaver lodge's little round door: the key opens it (and leads in);
// afterwards the door leads straight in. Once the beaver has gone to build
// its bridge the door stands open on an empty lodge.
#pragma once

#include "engine/object.h"
#include "game/rooms/door_after_use_room_manager.h"

namespace game {

class Dunlin_07_02_01_Manager : public DoorAfterUseRoomManager {
 public:
  eng::Sprite finalSprite;

  template <class D>
  static void describe(D& d) {
    d.template base<DoorAfterUseRoomManager>();
    d.field("finalSprite", &Dunlin_07_02_01_Manager::finalSprite);
  }

 protected:
  void Open(EventButton* eventButton) override;
  void UpdateScreen() override;
};

}  // namespace game
