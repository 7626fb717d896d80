/*
 * Combines a door state kept only for the visit with the record of the item taken. Open sets the
 * first, GetItem leaves the second to the base class, and UpdateScreen picks the sprite and
 * buttons from both.
 */
#include "game/stages/heron/heron_07_02_manager.h"

#include "game/core/data_manager.h"
#include "game/rooms/tap_sound.h"

namespace game {

void Heron_07_02_Manager::OnActivate() {
  // Shut before the base activation, so anything drawn from there on shows closed doors.
  isOpen = false;
  BaseRoomManager::OnActivate();
  AddClickHandler(getParam.GetButton.Get(), &Heron_07_02_Manager::GetItem);
  AddClickHandler(openButton.Get(), &Heron_07_02_Manager::Open);
}

void Heron_07_02_Manager::OnDeactivate() {
  RemoveClickHandler(getParam.GetButton.Get(), &Heron_07_02_Manager::GetItem);
  RemoveClickHandler(openButton.Get(), &Heron_07_02_Manager::Open);
}

void Heron_07_02_Manager::Open(EventButton* eventButton) {
  PlayTapSound(eventButton);
  isOpen = true;
  UpdateScreen();
}

void Heron_07_02_Manager::GetItem(EventButton* eventButton) { ClickGetButton(getParam, eventButton); }

void Heron_07_02_Manager::UpdateScreen() {
  const bool got = DataManager::Instance().GotItem(getParam.ItemType);
  if (!isOpen)
    SetRoomSprite(closeSprite);
  else
    SetRoomSprite(got ? getParam.AfterSprite : getParam.BeforeSprite);
  // Once the doors are open and the item is taken, neither button shows; the doors stay open until
  // the next activation.
  SetShown(openButton, !isOpen);
  SetShown(getParam.GetButton, isOpen && !got);
}

ESCAPE_COMPONENT(Heron_07_02_Manager);

}  // namespace game
