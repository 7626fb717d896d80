/*
 * Chooses among three sprites by used items; item 8 is tested before item 7, so it wins when both
 * are used.
 */
#include "game/stages/lark/lark_02_01_01_01_manager.h"

#include "game/core/data_manager.h"

namespace game {

void Lark_02_01_01_01_Manager::UpdateScreen() {
  const DataManager& data = DataManager::Instance();
  if (data.UsedItem(Item(8)))
    SetRoomSprite(after2Sprite);
  else if (data.UsedItem(Item(7)))
    SetRoomSprite(after1Sprite);
  else
    SetRoomSprite(beforeSprite);
}

ESCAPE_COMPONENT(Lark_02_01_01_01_Manager);

}  // namespace game
