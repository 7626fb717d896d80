/*
 * Switches one view between puzzle and prize by the saved flag: the check button's Corrected event
 * only causes a redraw, and the redraw reads the flag for itself.
 */
#include "game/rooms/room_get_item_after_logic_manager.h"

#include "game/core/data_manager.h"

namespace game {

void RoomGetItemAfterLogicManager::OnActivate() {
  GetRoomManager::OnActivate();
  if (LogicCheckBaseButton* check = logicCheckButton.Get()) {
    check->ResetInput();
    check->Corrected.Add(this, &RoomGetItemAfterLogicManager::Correct);
  }
}

void RoomGetItemAfterLogicManager::OnDeactivate() {
  GetRoomManager::OnDeactivate();
  // Pairs with the Add in OnActivate; without it the subscription would outlast the showing.
  if (LogicCheckBaseButton* check = logicCheckButton.Get())
    check->Corrected.Remove(this, &RoomGetItemAfterLogicManager::Correct);
}

void RoomGetItemAfterLogicManager::UpdateScreen() {
  const bool solved = DataManager::Instance().IsClearFlag(flagType);
  SetShown(inputUI, !solved);
  SetShown(getParam.GetButton, solved);
  // Runs after the two SetShown calls, so the base redraw has the last word on anything it sets as
  // well.
  if (solved)
    GetRoomManager::UpdateScreen();
  else
    SetRoomSprite(beforeImage);
}

// The check button has already played its sound and saved the flag.
void RoomGetItemAfterLogicManager::Correct() { UpdateScreen(); }

ESCAPE_COMPONENT(RoomGetItemAfterLogicManager);

}  // namespace game
