/*
 * Takes one spot through three states: item waiting, item got, and another item used there. Clicks
 * pass to the shared get and use handling, while UpdateScreen derives picture and buttons from the
 * saved state.
 */
#include "game/rooms/use_after_get_manager.h"

#include "game/core/data_manager.h"

namespace game {

void UseAfterGetManager::OnActivate() {
  BaseRoomManager::OnActivate();
  AddClickHandler(getParam.GetButton.Get(), &UseAfterGetManager::GetItem);
  AddClickHandler(useParam.UseButton.Get(), &UseAfterGetManager::UseItem);
}

void UseAfterGetManager::OnDeactivate() {
  RemoveClickHandler(getParam.GetButton.Get(), &UseAfterGetManager::GetItem);
  RemoveClickHandler(useParam.UseButton.Get(), &UseAfterGetManager::UseItem);
}

void UseAfterGetManager::GetItem(EventButton* eventButton) { ClickGetButton(getParam, eventButton); }

void UseAfterGetManager::UseItem(EventButton* eventButton) { ClickUseButton(useParam, eventButton); }

void UseAfterGetManager::UpdateScreen() {
  const bool got = DataManager::Instance().GotItem(getParam.ItemType);
  const bool used = WasItemUsed(useParam);
  // Used is tested before got, because got normally still holds after the use and would keep the
  // older picture. Between get and use the picture is getParam.AfterSprite; useParam.BeforeSprite
  // is not read here.
  if (used)
    SetRoomSprite(useParam.AfterSprite);
  else if (got)
    SetRoomSprite(getParam.AfterSprite);
  else
    SetRoomSprite(getParam.BeforeSprite);
  SetShown(getParam.GetButton, !got);
  SetShown(useParam.UseButton, got && !used);
}

ESCAPE_COMPONENT(UseAfterGetManager);

}  // namespace game
