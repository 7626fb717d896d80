/*
 * Changes room when the inherited use animation ends, or stays if no destination resolves.
 */
#include "game/rooms/move_after_use_room_manager.h"

#include "game/rooms/room_manager.h"

namespace game {

void MoveAfterUseRoomManager::OnAnimeEnd() {
  if (Room* room = destinationRoom.Get()) RoomManager::Instance().MoveRoom(room);
}

ESCAPE_COMPONENT(MoveAfterUseRoomManager);

}  // namespace game
