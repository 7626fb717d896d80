/*
 * Redraws the base room, then lets each entry of logicParams show its own part.
 */
#include "game/stages/lark/lark_04_01_01_manager.h"

namespace game {

void Lark_04_01_01_Manager::UpdateScreen() {
  GetRoomManager::UpdateScreen();
  for (const LogicParameter& param : logicParams) param.Show();
}

ESCAPE_COMPONENT(Lark_04_01_01_Manager);

}  // namespace game
