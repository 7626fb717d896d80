/*
 * Combines two states: the saved kLockerCode flag, and isOpen, which is worked out anew at each
 * showing and set by a tap. UpdateScreen derives the sprite and the visible hot spots from both.
 */
#include "game/stages/finch/finch_06_04_manager.h"

#include "game/core/data_manager.h"
#include "game/rooms/room_manager.h"
#include "game/stages/finch/finch_ids.h"

namespace game {

using namespace finch;

void Finch_06_04_Manager::OnActivate() {
  // Set before the base activation, so a redraw made there sees this visit's value; coming from a
  // room other than the shelf starts shut.
  isOpen = DataManager::Instance().IsClearFlag(kLockerCode) && RoomManager::Instance().GetPreviousRoom() == SHELF_ROOM;
  BaseRoomManager::OnActivate();
  AddClickHandler(openButton.Get(), &Finch_06_04_Manager::Open);
  AddClickHandler(useParam.UseButton.Get(), &Finch_06_04_Manager::UseItem);
}

void Finch_06_04_Manager::OnDeactivate() {
  RemoveClickHandler(openButton.Get(), &Finch_06_04_Manager::Open);
  RemoveClickHandler(useParam.UseButton.Get(), &Finch_06_04_Manager::UseItem);
}

// Opening the unlocked locker makes no sound.
void Finch_06_04_Manager::Open(EventButton*) {
  isOpen = true;
  UpdateScreen();
}

void Finch_06_04_Manager::UseItem(EventButton* eventButton) { ClickUseButton(useParam, eventButton); }

void Finch_06_04_Manager::UpdateScreen() {
  const bool unlocked = DataManager::Instance().IsClearFlag(kLockerCode);
  const bool used = WasItemUsed(useParam);
  const bool open = unlocked && isOpen;
  if (open)
    SetRoomSprite(used ? useParam.AfterSprite : useParam.BeforeSprite);
  else
    SetRoomSprite(closeSprite);
  // The stages follow one another: locked shows zoomLogic, unlocked but shut shows openButton, and
  // open shows zoomIcon, plus the use button until its item is used.
  SetShown(zoomLogic, !unlocked);
  SetShown(openButton, unlocked && !isOpen);
  SetShown(zoomIcon, open);
  SetShown(useParam.UseButton, open && !used);
}

ESCAPE_COMPONENT(Finch_06_04_Manager);

}  // namespace game
