/*
 * Makes the end of an animation run through DoAnimation lead to the destination room. The open
 * button replays the use's animation to get there.
 */
#include "game/rooms/door_after_use_room_manager.h"

#include "game/rooms/room_manager.h"
#include "game/rooms/tap_sound.h"

namespace game {

void DoorAfterUseRoomManager::OnActivate() {
  UseRoomManager::OnActivate();
  AddClickHandler(openButton.Get(), &DoorAfterUseRoomManager::Open);
}

void DoorAfterUseRoomManager::OnDeactivate() {
  UseRoomManager::OnDeactivate();
  RemoveClickHandler(openButton.Get(), &DoorAfterUseRoomManager::Open);
}

void DoorAfterUseRoomManager::Open(EventButton* eventButton) {
  PlayTapSound(eventButton);
  StartSequence(DoAnimation(useParam.AnimeParamList));
}

// Does not call the base version, so there is no redraw before the move. Without a destination
// room it does nothing.
void DoorAfterUseRoomManager::OnAnimeEnd() {
  if (Room* room = destinationRoom.Get()) RoomManager::Instance().MoveRoom(room);
}

ESCAPE_COMPONENT(DoorAfterUseRoomManager);

}  // namespace game
