// The foot of the dovecote: the unfolded ladder leans against it; once the
// hatch above has its crank handle, the handle is seen from here too.
#pragma once

#include "engine/object.h"
#include "game/rooms/use_room_manager.h"

namespace game {

class Egret_04_01_Manager : public UseRoomManager {
 public:
  eng::Sprite handleSprite;

  template <class D>
  static void describe(D& d) {
    d.template base<UseRoomManager>();
    d.field("handleSprite", &Egret_04_01_Manager::handleSprite);
  }

 protected:
  void UpdateScreen() override;
};

}  // namespace game
