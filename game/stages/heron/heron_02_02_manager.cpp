/*
 * Picks one of three pictures from the two used items.
 */
#include "game/stages/heron/heron_02_02_manager.h"

#include "game/core/data_manager.h"

namespace game {

namespace {
constexpr ItemTypes kKnife = Item(1);
constexpr ItemTypes kPumpHandle = Item(22);
}  // namespace

void Heron_02_02_Manager::UpdateScreen() {
  const DataManager& data = DataManager::Instance();
  // The handle is tested first, so once it is used the knife no longer affects the picture.
  SetRoomSprite(data.UsedItem(kPumpHandle) ? onSprite : data.UsedItem(kKnife) ? offSprite : ropeSprite);
}

ESCAPE_COMPONENT(Heron_02_02_Manager);

}  // namespace game
