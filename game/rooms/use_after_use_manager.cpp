/*
 * Runs a view where two items go on one spot in turn. Each button's click goes to ClickUseButton
 * with its own parameter, and UpdateScreen works out picture and buttons afresh from what
 * WasItemUsed reports, so no progress is kept here.
 */
#include "game/rooms/use_after_use_manager.h"

namespace game {

void UseAfterUseManager::OnActivate() {
  BaseRoomManager::OnActivate();
  AddClickHandler(useParam1.UseButton.Get(), &UseAfterUseManager::UseItem1);
  AddClickHandler(useParam2.UseButton.Get(), &UseAfterUseManager::UseItem2);
}

void UseAfterUseManager::OnDeactivate() {
  RemoveClickHandler(useParam1.UseButton.Get(), &UseAfterUseManager::UseItem1);
  RemoveClickHandler(useParam2.UseButton.Get(), &UseAfterUseManager::UseItem2);
}

void UseAfterUseManager::UseItem1(EventButton* eventButton) { ClickUseButton(useParam1, eventButton); }

void UseAfterUseManager::UseItem2(EventButton* eventButton) { ClickUseButton(useParam2, eventButton); }

void UseAfterUseManager::UpdateScreen() {
  const bool used1 = WasItemUsed(useParam1);
  const bool used2 = WasItemUsed(useParam2);
  // The second item is tested first, because used1 is still true then and would bring back the
  // first item's picture.
  if (used2)
    SetRoomSprite(useParam2.AfterSprite);
  else if (used1)
    SetRoomSprite(useParam1.AfterSprite);
  else
    SetRoomSprite(useParam1.BeforeSprite);
  SetShown(useParam1.UseButton, !used1);
  // Neither used shows button 1, the first used shows button 2, both used shows none.
  SetShown(useParam2.UseButton, used1 && !used2);
}

ESCAPE_COMPONENT(UseAfterUseManager);

}  // namespace game
