/*
 * Runs tap, animation and room change in that order: Move plays the sound and starts the sequence,
 * the start hook hides the button, and the end hook changes room.
 */
#include "game/rooms/move_after_anime_room_manager.h"

#include "game/rooms/room_manager.h"
#include "game/rooms/tap_sound.h"

namespace game {

void MoveAfterAnimeRoomManager::OnActivate() {
  AddClickHandler(moveButton.Get(), &MoveAfterAnimeRoomManager::Move);
  BaseRoomManager::OnActivate();
}

void MoveAfterAnimeRoomManager::OnDeactivate() {
  RemoveClickHandler(moveButton.Get(), &MoveAfterAnimeRoomManager::Move);
}

void MoveAfterAnimeRoomManager::UpdateScreen() {
  SetRoomSprite(defaultImage);
  SetShown(moveButton, true);
}

void MoveAfterAnimeRoomManager::Move(EventButton* eventButton) {
  PlayTapSound(eventButton);
  StartSequence(DoAnimation(animeParam));
}

void MoveAfterAnimeRoomManager::OnAnimeStart() { SetShown(moveButton, false); }

// Without a destination the player stays here, and the button remains hidden until UpdateScreen
// runs again.
void MoveAfterAnimeRoomManager::OnAnimeEnd() {
  if (Room* room = destinationRoom.Get()) RoomManager::Instance().MoveRoom(room);
}

ESCAPE_COMPONENT(MoveAfterAnimeRoomManager);

}  // namespace game
