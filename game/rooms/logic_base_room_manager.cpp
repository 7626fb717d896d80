/*
 * Ties the room to its check button: activation resets the dials, then subscribes Correct to
 * Corrected; deactivation removes that same subscription.
 */
#include "game/rooms/logic_base_room_manager.h"

namespace game {

void LogicBaseRoomManager::OnActivate() {
  BaseRoomManager::OnActivate();
  if (LogicCheckBaseButton* check = logicCheckButton.Get()) {
    check->ResetInput();
    check->Corrected.Add(this, &LogicBaseRoomManager::Correct);
  }
}

void LogicBaseRoomManager::OnDeactivate() {
  if (LogicCheckBaseButton* check = logicCheckButton.Get()) check->Corrected.Remove(this, &LogicBaseRoomManager::Correct);
}

ESCAPE_ABSTRACT_COMPONENT(LogicBaseRoomManager);

}  // namespace game
