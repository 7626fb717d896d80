/*
 * Changes room when the inherited sort solution has played, or stays if no destination resolves.
 */
#include "game/rooms/move_after_sort_room_manager.h"

#include "game/rooms/room_manager.h"

namespace game {

void MoveAfterSortRoomManager::OnAnimeEnd() {
  if (Room* room = destinationRoom.Get()) RoomManager::Instance().MoveRoom(room);
}

ESCAPE_COMPONENT(MoveAfterSortRoomManager);

}  // namespace game
