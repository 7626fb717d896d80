/*
 * Lets the use view draw itself, then puts after2Sprite in its place once item 15 is used,
 * whatever the base chose.
 */
#include "game/stages/plover/plover_07_01_manager.h"

#include "game/core/data_manager.h"

namespace game {

void Plover_07_01_Manager::UpdateScreen() {
  UseRoomManager::UpdateScreen();
  if (DataManager::Instance().UsedItem(Item(15))) SetRoomSprite(after2Sprite);
}

ESCAPE_COMPONENT(Plover_07_01_Manager);

}  // namespace game
