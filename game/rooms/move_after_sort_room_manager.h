// A sort puzzle that leaves for another room once its solution has played.
#pragma once

#include "engine/object.h"
#include "game/rooms/room.h"
#include "game/rooms/sort_room_manager.h"

namespace game {

class MoveAfterSortRoomManager : public SortRoomManager {
 public:
  template <class D>
  static void describe(D& d) {
    d.template base<SortRoomManager>();
    d.field("destinationRoom", &MoveAfterSortRoomManager::destinationRoom);
  }

 protected:
  void OnAnimeEnd() override;

  eng::Handle<Room> destinationRoom;
};

}  // namespace game
