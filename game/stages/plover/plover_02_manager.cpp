/*
 * Shows the picture of the furthest step reached, testing from the last one back: item 21's use
 * outranks flag 24, which outranks item 18's use.
 */
#include "game/stages/plover/plover_02_manager.h"

#include "game/core/data_manager.h"

namespace game {

void Plover_02_Manager::UpdateScreen() {
  const DataManager& data = DataManager::Instance();
  if (data.UsedItem(Item(21)))
    SetRoomSprite(after3Sprite);
  else if (data.IsClearFlag(Flag(24)))
    SetRoomSprite(after2Sprite);
  else if (data.UsedItem(Item(18)))
    SetRoomSprite(after1Sprite);
  else
    SetRoomSprite(beforeSprite);
}

ESCAPE_COMPONENT(Plover_02_Manager);

}  // namespace game
