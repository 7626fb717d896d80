/*
 * Runs a view that takes one item: the button's click goes to ClickUseButton, and UpdateScreen
 * sets everything visible from the single answer of WasItemUsed.
 */
#include "game/rooms/use_room_manager.h"

namespace game {

void UseRoomManager::OnActivate() {
  BaseRoomManager::OnActivate();
  AddClickHandler(useParam.UseButton.Get(), &UseRoomManager::UseItem);
}

void UseRoomManager::OnDeactivate() { RemoveClickHandler(useParam.UseButton.Get(), &UseRoomManager::UseItem); }

void UseRoomManager::UseItem(EventButton* eventButton) { ClickUseButton(useParam, eventButton); }

void UseRoomManager::UpdateScreen() {
  const bool done = WasItemUsed(useParam);
  SetRoomSprite(done ? useParam.AfterSprite : useParam.BeforeSprite);
  SetShown(useParam.UseButton, !done);
  // The two input nodes swap on the same flag, so they are not shown together.
  SetShown(beforeInputUI, !done);
  SetShown(afterInputUI, done);
}

ESCAPE_COMPONENT(UseRoomManager);

}  // namespace game
