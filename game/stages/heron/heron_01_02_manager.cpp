/*
 * Adds afterArea to the base's refresh, shown once useParam's item is used.
 */
#include "game/stages/heron/heron_01_02_manager.h"

namespace game {

void Heron_01_02_Manager::UpdateScreen() {
  GetAfterUseRoomManager::UpdateScreen();
  SetShown(afterArea, WasItemUsed(useParam));
}

ESCAPE_COMPONENT(Heron_01_02_Manager);

}  // namespace game
