/*
 * The base draws the use view first; after2Image then replaces its picture only when items 22 and
 * 23 are both used.
 */
#include "game/stages/plover/plover_03_manager.h"

#include "game/core/data_manager.h"

namespace game {

void Plover_03_Manager::UpdateScreen() {
  UseRoomManager::UpdateScreen();
  const DataManager& data = DataManager::Instance();
  if (data.UsedItem(Item(22)) && data.UsedItem(Item(23))) SetRoomSprite(after2Image);
}

ESCAPE_COMPONENT(Plover_03_Manager);

}  // namespace game
