/*
 * Shows the washstand shut or open. The open state is not saved: each showing derives it from the
 * room the player came from, and a tap sets it for the rest of the visit.
 */
#include "game/stages/finch/finch_07_03_manager.h"

#include "game/core/data_manager.h"
#include "game/rooms/room_manager.h"
#include "game/rooms/tap_sound.h"
#include "game/stages/finch/finch_ids.h"

namespace game {

using namespace finch;

void Finch_07_03_Manager::OnActivate() {
  // Set before the base activation, so a redraw there already finds the view open on the way back
  // from PIPE_ROOM.
  isOpen = RoomManager::Instance().GetPreviousRoom() == PIPE_ROOM;
  BaseRoomManager::OnActivate();
  AddClickHandler(openButton.Get(), &Finch_07_03_Manager::Open);
}

void Finch_07_03_Manager::OnDeactivate() { RemoveClickHandler(openButton.Get(), &Finch_07_03_Manager::Open); }

void Finch_07_03_Manager::Open(EventButton* eventButton) {
  PlayTapSound(eventButton);
  isOpen = true;
  UpdateScreen();
}

void Finch_07_03_Manager::UpdateScreen() {
  if (!isOpen)
    SetRoomSprite(closeSprite);
  else
    SetRoomSprite(DataManager::Instance().UsedItem(kWrench) ? afterSprite : beforeSprite);
  SetShown(openButton, !isOpen);
  SetShown(zoomWrench, isOpen);
}

ESCAPE_COMPONENT(Finch_07_03_Manager);

}  // namespace game
