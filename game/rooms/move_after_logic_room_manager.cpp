#include "game/rooms/move_after_logic_room_manager.h"

#include "game/rooms/room_manager.h"

namespace game {

void MoveAfterLogicRoomManager::UpdateScreen() {
  SetRoomSprite(logicSprite);
  SetShown(inputUI, true);
}

void MoveAfterLogicRoomManager::Correct() {
  // The dials must not be tapped while the solution plays.
  SetShown(inputUI, false);
  StartSequence(DoAnimation(animeParam));
}

void MoveAfterLogicRoomManager::OnAnimeEnd() {
  if (Room* room = destinationRoom.Get()) RoomManager::Instance().MoveRoom(room);
}

ESCAPE_COMPONENT(MoveAfterLogicRoomManager);

}  // namespace game
