/*
 * Chains two item actions on one spot: the stored use brings up the get button, and the stored
 * pickup hides it again. Both clicks go through the base class, whose animation end calls
 * UpdateScreen and so moves the view on to its next state.
 */
#include "game/rooms/get_after_use_room_manager.h"

#include "game/core/data_manager.h"

namespace game {

void GetAfterUseRoomManager::OnActivate() {
  BaseRoomManager::OnActivate();
  AddClickHandler(getParam.GetButton.Get(), &GetAfterUseRoomManager::GetItem);
  AddClickHandler(useParam.UseButton.Get(), &GetAfterUseRoomManager::UseItem);
}

// Has to mirror OnActivate: a subscription left behind would be joined by another on the next
// showing, and one click would run the action twice.
void GetAfterUseRoomManager::OnDeactivate() {
  RemoveClickHandler(getParam.GetButton.Get(), &GetAfterUseRoomManager::GetItem);
  RemoveClickHandler(useParam.UseButton.Get(), &GetAfterUseRoomManager::UseItem);
}

void GetAfterUseRoomManager::GetItem(EventButton* eventButton) { ClickGetButton(getParam, eventButton); }

void GetAfterUseRoomManager::UseItem(EventButton* eventButton) { ClickUseButton(useParam, eventButton); }

void GetAfterUseRoomManager::UpdateScreen() {
  // Checked ahead of the use below, because after the pickup both hold and the picture without the
  // item must win.
  const bool got = DataManager::Instance().GotItem(getParam.ItemType);
  const bool used = WasItemUsed(useParam);
  // The use's after picture already shows the item waiting to be taken.
  if (got)
    SetRoomSprite(getParam.AfterSprite);
  else if (used)
    SetRoomSprite(useParam.AfterSprite);
  else
    SetRoomSprite(useParam.BeforeSprite);
  SetShown(getParam.GetButton, used && !got);
  SetShown(useParam.UseButton, !used);
}

ESCAPE_COMPONENT(GetAfterUseRoomManager);

}  // namespace game
