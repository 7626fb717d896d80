// The hall: the lamp hung on its hook by the door, then filled and lit,
// which shows the door's lock.
#pragma once

#include "engine/object.h"
#include "game/rooms/use_room_manager.h"

namespace game {

class Plover_03_Manager : public UseRoomManager {
 public:
  eng::Sprite after2Image;

  template <class D>
  static void describe(D& d) {
    d.template base<UseRoomManager>();
    d.field("after2Image", &Plover_03_Manager::after2Image);
  }

 protected:
  void UpdateScreen() override;
};

}  // namespace game
