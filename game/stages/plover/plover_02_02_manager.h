// The street organ's front: its crank fitted, then, once its stops are
// played, its doors open on the dancer and the cabinet.
#pragma once

#include "engine/object.h"
#include "game/rooms/use_room_manager.h"

namespace game {

class Plover_02_02_Manager : public UseRoomManager {
 public:
  eng::Sprite after2Sprite;

  template <class D>
  static void describe(D& d) {
    d.template base<UseRoomManager>();
    d.field("after2Sprite", &Plover_02_02_Manager::after2Sprite);
  }

 protected:
  void UpdateScreen() override;
};

}  // namespace game
