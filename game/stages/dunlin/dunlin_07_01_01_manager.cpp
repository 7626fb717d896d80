/*
 * A tap on the button starts the animation, and the end of the animation moves to destinationRoom;
 * this code saves nothing on the way.
 */
#include "game/stages/dunlin/dunlin_07_01_01_manager.h"

#include "game/rooms/room_manager.h"
#include "game/rooms/tap_sound.h"

namespace game {

void Dunlin_07_01_01_Manager::OnActivate() {
  FlagRoomManager::OnActivate();
  AddClickHandler(animeButton.Get(), &Dunlin_07_01_01_Manager::TapAnime);
}

void Dunlin_07_01_01_Manager::OnDeactivate() {
  RemoveClickHandler(animeButton.Get(), &Dunlin_07_01_01_Manager::TapAnime);
}

void Dunlin_07_01_01_Manager::TapAnime(EventButton* eventButton) {
  PlayTapSound(eventButton);
  StartSequence(DoAnimation(animeParam));
}

// The move waits for this call so that the animation plays out in this room first.
void Dunlin_07_01_01_Manager::OnAnimeEnd() { RoomManager::Instance().MoveRoom(destinationRoom.Get()); }

ESCAPE_COMPONENT(Dunlin_07_01_01_Manager);

}  // namespace game
