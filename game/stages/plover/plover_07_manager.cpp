/*
 * Picks one of three pictures from the use of two items; with both 6 and 15 used, after1Sprite
 * shows, not after2Sprite.
 */
#include "game/stages/plover/plover_07_manager.h"

#include "game/core/data_manager.h"

namespace game {

void Plover_07_Manager::UpdateScreen() {
  const DataManager& data = DataManager::Instance();
  if (data.UsedItem(Item(6)))
    SetRoomSprite(after1Sprite);
  else if (data.UsedItem(Item(15)))
    SetRoomSprite(after2Sprite);
  else
    SetRoomSprite(beforeSprite);
}

ESCAPE_COMPONENT(Plover_07_Manager);

}  // namespace game
