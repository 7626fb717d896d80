// The creek bank facing the lighthouse rock: once the beaver has built its
// log bridge, the bridge can be crossed to the lighthouse.
#pragma once

#include "engine/object.h"
#include "game/rooms/move_after_anime_room_manager.h"

namespace game {

class Dunlin_06_03_Manager : public MoveAfterAnimeRoomManager {
 public:
  template <class D>
  static void describe(D& d) {
    d.template base<MoveAfterAnimeRoomManager>();
  }

 protected:
  void UpdateScreen() override;
};

}  // namespace game
