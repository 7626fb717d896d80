/*
 * One item can be picked up here and another put to use, and the picture is chosen from what is
 * saved about both. The taps go to the shared ClickGetButton and ClickUseButton, so only the
 * drawing is particular to this room.
 */
#include "game/stages/sparrow/sparrow_09_01_manager.h"

#include "game/core/data_manager.h"

namespace game {

void Sparrow_09_01_Manager::OnActivate() {
  BaseRoomManager::OnActivate();
  AddClickHandler(getParam.GetButton.Get(), &Sparrow_09_01_Manager::GetItem);
  AddClickHandler(useParam.UseButton.Get(), &Sparrow_09_01_Manager::UseItem);
}

void Sparrow_09_01_Manager::OnDeactivate() {
  RemoveClickHandler(getParam.GetButton.Get(), &Sparrow_09_01_Manager::GetItem);
  RemoveClickHandler(useParam.UseButton.Get(), &Sparrow_09_01_Manager::UseItem);
}

void Sparrow_09_01_Manager::GetItem(EventButton* eventButton) { ClickGetButton(getParam, eventButton); }

void Sparrow_09_01_Manager::UseItem(EventButton* eventButton) { ClickUseButton(useParam, eventButton); }

void Sparrow_09_01_Manager::UpdateScreen() {
  const bool got = DataManager::Instance().GotItem(getParam.ItemType);
  const bool used = WasItemUsed(useParam);
  // Use outranks pick-up: if the item was used but the other not yet taken, useParam.AfterSprite
  // is drawn while GetButton still shows.
  if (used)
    SetRoomSprite(useParam.AfterSprite);
  else if (got)
    SetRoomSprite(getParam.AfterSprite);
  else
    SetRoomSprite(getParam.BeforeSprite);
  SetShown(getParam.GetButton, !got);
  SetShown(useParam.UseButton, !used);
  logicParam.Show();
}

ESCAPE_COMPONENT(Sparrow_09_01_Manager);

}  // namespace game
