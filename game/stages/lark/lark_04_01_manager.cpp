/*
 * Adds a pull-open step between unlocking a door and going through it. The base class handles the
 * unlocking, while isOpen is settled anew on each visit.
 */
#include "game/stages/lark/lark_04_01_manager.h"

#include "game/rooms/room_manager.h"
#include "game/rooms/tap_sound.h"

namespace game {

void Lark_04_01_Manager::OnActivate() {
  // Settled before the base activation, so a redraw made there already knows whether the door
  // stands open.
  isOpen = RoomManager::Instance().GetPreviousRoom() == CELLAR_ROOM;
  UseRoomManager::OnActivate();
  AddClickHandler(openButton.Get(), &Lark_04_01_Manager::Open);
}

void Lark_04_01_Manager::OnDeactivate() {
  UseRoomManager::OnDeactivate();
  RemoveClickHandler(openButton.Get(), &Lark_04_01_Manager::Open);
}

void Lark_04_01_Manager::Open(EventButton* eventButton) {
  PlayTapSound(eventButton);
  isOpen = true;
  UpdateScreen();
}

void Lark_04_01_Manager::UpdateScreen() {
  UseRoomManager::UpdateScreen();
  // Comes after the base call so that it replaces the base's picture.
  if (isOpen) SetRoomSprite(openSprite);
  SetShown(openButton, WasItemUsed(useParam) && !isOpen);
  SetShown(zoomArea, isOpen);
}

ESCAPE_COMPONENT(Lark_04_01_Manager);

}  // namespace game
