// A use spot that moves the player on once the use animation ends.
#pragma once

#include "engine/object.h"
#include "game/rooms/room.h"
#include "game/rooms/use_room_manager.h"

namespace game {

class MoveAfterUseRoomManager : public UseRoomManager {
 public:
  template <class D>
  static void describe(D& d) {
    d.template base<UseRoomManager>();
    d.field("destinationRoom", &MoveAfterUseRoomManager::destinationRoom);
  }

 protected:
  void OnAnimeEnd() override;

  eng::Handle<Room> destinationRoom;
};

}  // namespace game
