/*
 * Draws the sorting room and, once logicFlag is marked Clear, swaps in the final picture and stops
 * further sorting.
 */
#include "game/stages/lark/lark_02_02_01_01_manager.h"

#include "game/core/data_manager.h"

namespace game {

void Lark_02_02_01_01_Manager::UpdateScreen() {
  SortRoomManager::UpdateScreen();
  if (DataManager::Instance().IsClearFlag(logicFlag)) {
    SetRoomSprite(afterSprite);
    DisableSort();
  }
}

ESCAPE_COMPONENT(Lark_02_02_01_01_Manager);

}  // namespace game
