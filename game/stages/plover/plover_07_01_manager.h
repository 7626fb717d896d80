// The kitchen pump: it gets its handle; the tile picture above it shows
// finished once the tile is set (in the spout's own close-up).
#pragma once

#include "engine/object.h"
#include "game/rooms/use_room_manager.h"

namespace game {

class Plover_07_01_Manager : public UseRoomManager {
 public:
  eng::Sprite after2Sprite;

  template <class D>
  static void describe(D& d) {
    d.template base<UseRoomManager>();
    d.field("after2Sprite", &Plover_07_01_Manager::after2Sprite);
  }

 protected:
  void UpdateScreen() override;
};

}  // namespace game
