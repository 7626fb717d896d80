/*
 * Picks the room picture from the latest of four items to have been used, testing from the fourth
 * back to the first, and shows or hides two zoom nodes by the same record.
 */
#include "game/stages/sparrow/sparrow_01_manager.h"

#include "game/core/data_manager.h"

namespace game {

namespace {
constexpr ItemTypes kFirst = Item(1);
constexpr ItemTypes kSecond = Item(12);
constexpr ItemTypes kThird = Item(18);
constexpr ItemTypes kFourth = Item(24);
}  // namespace

void Sparrow_01_Manager::UpdateScreen() {
  const DataManager& data = DataManager::Instance();
  if (data.UsedItem(kFourth))
    SetRoomSprite(eSprite);
  else if (data.UsedItem(kThird))
    SetRoomSprite(dSprite);
  else if (data.UsedItem(kSecond))
    SetRoomSprite(cSprite);
  else if (data.UsedItem(kFirst))
    SetRoomSprite(bSprite);
  else
    SetRoomSprite(aSprite);
  // The glass zoom closes when the third item is used, just as the flower zoom opens for good.
  SetShown(zoomGlass, data.UsedItem(kSecond) && !data.UsedItem(kThird));
  SetShown(zoomFlower, data.UsedItem(kThird));
}

ESCAPE_COMPONENT(Sparrow_01_Manager);

}  // namespace game
