/*
 * Redraws the library's use view, then refreshes the lock's part through logicParam.
 */
#include "game/stages/finch/finch_05_03_manager.h"

namespace game {

void Finch_05_03_Manager::UpdateScreen() {
  UseRoomManager::UpdateScreen();
  logicParam.Show();
}

ESCAPE_COMPONENT(Finch_05_03_Manager);

}  // namespace game
