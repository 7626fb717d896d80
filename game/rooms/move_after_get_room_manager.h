// A get spot that moves the player on once the pick-up animation ends.
#pragma once

#include "engine/object.h"
#include "game/rooms/get_room_manager.h"
#include "game/rooms/room.h"

namespace game {

class MoveAfterGetRoomManager : public GetRoomManager {
 public:
  template <class D>
  static void describe(D& d) {
    d.template base<GetRoomManager>();
    d.field("destinationRoom", &MoveAfterGetRoomManager::destinationRoom);
  }

 protected:
  void OnAnimeEnd() override;

  eng::Handle<Room> destinationRoom;
};

}  // namespace game
