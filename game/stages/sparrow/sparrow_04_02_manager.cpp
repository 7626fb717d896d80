/*
 * Redraws as its base class does, then has logicParam show its part.
 */
#include "game/stages/sparrow/sparrow_04_02_manager.h"

namespace game {

void Sparrow_04_02_Manager::UpdateScreen() {
  MoveAfterUseRoomManager::UpdateScreen();
  logicParam.Show();
}

ESCAPE_COMPONENT(Sparrow_04_02_Manager);

}  // namespace game
