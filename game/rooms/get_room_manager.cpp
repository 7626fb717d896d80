/*
 * Ties the get button to the base class's pickup and draws the view from the stored result, so the
 * redraw after the animation hides the button.
 */
#include "game/rooms/get_room_manager.h"

#include "game/core/data_manager.h"

namespace game {

void GetRoomManager::OnActivate() {
  BaseRoomManager::OnActivate();
  AddClickHandler(getParam.GetButton.Get(), &GetRoomManager::GetItem);
}

// Passes the same operation as OnActivate, since a subscription is found by its owner and
// operation.
void GetRoomManager::OnDeactivate() { RemoveClickHandler(getParam.GetButton.Get(), &GetRoomManager::GetItem); }

void GetRoomManager::GetItem(EventButton* eventButton) { ClickGetButton(getParam, eventButton); }

void GetRoomManager::UpdateScreen() {
  const bool done = DataManager::Instance().GotItem(getParam.ItemType);
  SetRoomSprite(done ? getParam.AfterSprite : getParam.BeforeSprite);
  SetShown(getParam.GetButton, !done);
  SetShown(beforeInputUI, !done);
  SetShown(afterInputUI, done);
}

ESCAPE_COMPONENT(GetRoomManager);

}  // namespace game
