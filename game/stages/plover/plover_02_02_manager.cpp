/*
 * Adds a third picture to the use view: after2Sprite needs both the item used and flag 24 at
 * Clear.
 */
#include "game/stages/plover/plover_02_02_manager.h"

#include "game/core/data_manager.h"

namespace game {

void Plover_02_02_Manager::UpdateScreen() {
  UseRoomManager::UpdateScreen();
  if (WasItemUsed(useParam) && DataManager::Instance().IsClearFlag(Flag(24))) SetRoomSprite(after2Sprite);
}

ESCAPE_COMPONENT(Plover_02_02_Manager);

}  // namespace game
