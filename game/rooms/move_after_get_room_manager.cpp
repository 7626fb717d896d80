/*
 * Changes room when the inherited pick-up animation ends, or stays if no destination resolves.
 */
#include "game/rooms/move_after_get_room_manager.h"

#include "game/rooms/room_manager.h"

namespace game {

void MoveAfterGetRoomManager::OnAnimeEnd() {
  if (Room* room = destinationRoom.Get()) RoomManager::Instance().MoveRoom(room);
}

ESCAPE_COMPONENT(MoveAfterGetRoomManager);

}  // namespace game
