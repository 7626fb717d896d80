/*
 * Derives the picture from used items alone, with no state of its own. The tests run from the last
 * sprite back: with items 18 and 28 used but not 29, thirdSprite shows.
 */
#include "game/stages/heron/heron_05_01_manager.h"

#include "game/core/data_manager.h"

namespace game {

namespace {
constexpr ItemTypes kDrawerPull = Item(18);
constexpr ItemTypes kIronKey = Item(28);
constexpr ItemTypes kLittleKey = Item(29);
}  // namespace

void Heron_05_01_Manager::UpdateScreen() {
  const DataManager& data = DataManager::Instance();
  if (data.UsedItem(kLittleKey))
    SetRoomSprite(finalSprite);
  else if (data.UsedItem(kIronKey))
    SetRoomSprite(thirdSprite);
  else if (data.UsedItem(kDrawerPull))
    SetRoomSprite(secondSprite);
  else
    SetRoomSprite(defaultSprite);
}

ESCAPE_COMPONENT(Heron_05_01_Manager);

}  // namespace game
