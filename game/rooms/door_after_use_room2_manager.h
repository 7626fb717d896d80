// A door as DoorAfterUseRoomManager whose open button plays an opening
// animation of its own.
#pragma once

#include "game/rooms/anime_parameter.h"
#include "game/rooms/door_after_use_room_manager.h"

namespace game {

class DoorAfterUseRoom2Manager : public DoorAfterUseRoomManager {
 public:
  template <class D>
  static void describe(D& d) {
    d.template base<DoorAfterUseRoomManager>();
    d.field("animeOpen", &DoorAfterUseRoom2Manager::animeOpen);
  }

 protected:
  void Open(EventButton* eventButton) override;

  AnimeParameterList animeOpen;
};

}  // namespace game
