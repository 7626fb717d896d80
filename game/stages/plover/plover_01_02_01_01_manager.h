// The clock's works: still until the weight hangs on its chain; the crank
// behind the little door shows only once the face's lock is solved, and is
// gone once taken.
#pragma once

#include "engine/object.h"
#include "game/rooms/get_room_manager.h"

namespace game {

class Plover_01_02_01_01_Manager : public GetRoomManager {
 public:
  eng::Sprite beforeSprite;

  template <class D>
  static void describe(D& d) {
    d.template base<GetRoomManager>();
    d.field("beforeSprite", &Plover_01_02_01_01_Manager::beforeSprite);
  }

 protected:
  void UpdateScreen() override;
};

}  // namespace game
