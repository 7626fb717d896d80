/*
 * A tap on the door plays its opening animation, and the end of that animation moves the player to
 * destinationRoom. Whether the door can be tapped is worked out from the lantern count at each
 * UpdateScreen, so no flag of its own is saved.
 */
#include "game/stages/sparrow/sparrow_08_01_manager.h"

#include "game/rooms/room_manager.h"
#include "game/rooms/tap_sound.h"

namespace game {

void Sparrow_08_01_Manager::OnCreate() { originalManager.Reset(SparrowOriginalManager::Find()); }

void Sparrow_08_01_Manager::OnActivate() {
  BaseRoomManager::OnActivate();
  AddClickHandler(openButton.Get(), &Sparrow_08_01_Manager::Open);
}

void Sparrow_08_01_Manager::OnDeactivate() { RemoveClickHandler(openButton.Get(), &Sparrow_08_01_Manager::Open); }

void Sparrow_08_01_Manager::Open(EventButton* eventButton) {
  PlayTapSound(eventButton);
  StartSequence(DoAnimation(animeOpen));
}

void Sparrow_08_01_Manager::OnAnimeEnd() {
  if (Room* room = destinationRoom.Get()) RoomManager::Instance().MoveRoom(room);
}

void Sparrow_08_01_Manager::UpdateScreen() {
  SetRoomSprite(defaultSprite);
  const SparrowOriginalManager* lamps = originalManager.Get();
  // Without the stage manager the button stays hidden, as if lanterns were missing.
  SetShown(openButton, lamps && lamps->GetLampCount() == 3);
}

ESCAPE_COMPONENT(Sparrow_08_01_Manager);

}  // namespace game
