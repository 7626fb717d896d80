/*
 * Adds an item to pick up to a room that already handles a use; the base class keeps the use, and
 * getParam drives the pick-up.
 */
#include "game/stages/dunlin/dunlin_08_manager.h"

#include "game/core/data_manager.h"

namespace game {

void Dunlin_08_Manager::OnActivate() {
  UseRoomManager::OnActivate();
  AddClickHandler(getParam.GetButton.Get(), &Dunlin_08_Manager::GetItem);
}

void Dunlin_08_Manager::OnDeactivate() {
  UseRoomManager::OnDeactivate();
  RemoveClickHandler(getParam.GetButton.Get(), &Dunlin_08_Manager::GetItem);
}

void Dunlin_08_Manager::GetItem(EventButton* eventButton) { ClickGetButton(getParam, eventButton); }

void Dunlin_08_Manager::UpdateScreen() {
  UseRoomManager::UpdateScreen();
  // Asks whether the bar was ever got, not whether it is held, so it does not reappear once used.
  const bool got = DataManager::Instance().GotItem(getParam.ItemType);
  SetShown(getParam.GetButton, !got);
  SetShown(barImage, !got);
}

ESCAPE_COMPONENT(Dunlin_08_Manager);

}  // namespace game
