/*
 * Redraws the base room first, then has each logic parameter show itself.
 */
#include "game/stages/heron/heron_08_01_manager.h"

namespace game {

void Heron_08_01_Manager::UpdateScreen() {
  GetRoomManager::UpdateScreen();
  for (const LogicParameter& p : logicParams) p.Show();
}

ESCAPE_COMPONENT(Heron_08_01_Manager);

}  // namespace game
