/*
 * Picks the picture by whether item 16 was used and shows boltOffImage once item 17 was; neither
 * depends on the other.
 */
#include "game/stages/plover/plover_01_02_01_01_02_manager.h"

#include "game/core/data_manager.h"

namespace game {

void Plover_01_02_01_01_02_Manager::UpdateScreen() {
  const DataManager& data = DataManager::Instance();
  SetRoomSprite(data.UsedItem(Item(16)) ? afterSprite : beforeSprite);
  SetShown(boltOffImage, data.UsedItem(Item(17)));
}

ESCAPE_COMPONENT(Plover_01_02_01_01_02_Manager);

}  // namespace game
