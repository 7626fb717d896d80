/*
 * Changes the base door in two places: Open moves to destinationRoom at once, and the redraw can
 * end on another picture.
 */
#include "game/stages/dunlin/dunlin_07_02_01_manager.h"

#include "game/core/data_manager.h"
#include "game/rooms/room_manager.h"
#include "game/rooms/tap_sound.h"
#include "game/stages/dunlin/dunlin_ids.h"

namespace game {

// No animation: an open door is walked through.
void Dunlin_07_02_01_Manager::Open(EventButton* eventButton) {
  PlayTapSound(eventButton);
  RoomManager::Instance().MoveRoom(destinationRoom.Get());
}

void Dunlin_07_02_01_Manager::UpdateScreen() {
  DoorAfterUseRoomManager::UpdateScreen();
  // Comes after the base redraw, so finalSprite replaces the picture chosen there.
  if (DataManager::Instance().IsClearFlag(dunlin::kBridgeBuilt)) SetRoomSprite(finalSprite);
}

ESCAPE_COMPONENT(Dunlin_07_02_01_Manager);

}  // namespace game
