/*
 * Picks the room's picture from used items, testing 20 before 12: with both used, after2Sprite is
 * drawn, not after1Sprite.
 */
#include "game/stages/lark/lark_03_manager.h"

#include "game/core/data_manager.h"

namespace game {

void Lark_03_Manager::UpdateScreen() {
  const DataManager& data = DataManager::Instance();
  if (data.UsedItem(Item(20)))
    SetRoomSprite(after2Sprite);
  else if (data.UsedItem(Item(12)))
    SetRoomSprite(after1Sprite);
  else
    SetRoomSprite(beforeSprite);
}

ESCAPE_COMPONENT(Lark_03_Manager);

}  // namespace game
