/*
 * Tests the latest step first: flag 7, then flag 6, then the use of item 14, so a later step's
 * picture wins over an earlier one's.
 */
#include "game/stages/plover/plover_04_manager.h"

#include "game/core/data_manager.h"

namespace game {

void Plover_04_Manager::UpdateScreen() {
  const DataManager& data = DataManager::Instance();
  if (data.IsClearFlag(Flag(7)))
    SetRoomSprite(after3Sprite);
  else if (data.IsClearFlag(Flag(6)))
    SetRoomSprite(after2Sprite);
  else if (data.UsedItem(Item(14)))
    SetRoomSprite(after1Sprite);
  else
    SetRoomSprite(beforeSprite);
}

ESCAPE_COMPONENT(Plover_04_Manager);

}  // namespace game
