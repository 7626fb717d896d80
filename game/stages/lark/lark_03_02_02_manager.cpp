/*
 * Swaps two zoom areas on whether the room's item was used, so exactly one is shown.
 */
#include "game/stages/lark/lark_03_02_02_manager.h"

namespace game {

void Lark_03_02_02_Manager::UpdateScreen() {
  UseRoomManager::UpdateScreen();
  const bool open = WasItemUsed(useParam);
  SetShown(zoomBeforeArea, !open);
  SetShown(zoomAfterArea, open);
}

ESCAPE_COMPONENT(Lark_03_02_02_Manager);

}  // namespace game
