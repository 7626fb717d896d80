#include "game/stages/plover/plover_07_01_01_manager.h"

#include "game/items/item_manager.h"
#include "game/rooms/tap_sound.h"

namespace game {

namespace {
constexpr ItemTypes kDirtyDish = Item(4);
constexpr ItemTypes kCleanDish = Item(5);
}  // namespace

void Plover_07_01_01_Manager::OnActivate() {
  UseRoomManager::OnActivate();
  AddClickHandler(waterButton.Get(), &Plover_07_01_01_Manager::AnimeWater);
}

void Plover_07_01_01_Manager::OnDeactivate() {
  UseRoomManager::OnDeactivate();
  RemoveClickHandler(waterButton.Get(), &Plover_07_01_01_Manager::AnimeWater);
}

// Without the dirty dish the pump only runs water, as often as it is worked.
// The clean dish takes the first empty slot: the dirty one's, unless an
// earlier one is empty.
void Plover_07_01_01_Manager::AnimeWater(EventButton* eventButton) {
  PlayTapSound(eventButton);
  ItemManager& items = ItemManager::Instance();
  if (items.GetSelectedItem() == kDirtyDish) {
    items.RemoveItem(kDirtyDish);
    items.AddItem(kCleanDish);
    StartSequence(DoAnimation(animeClean));
  } else {
    StartSequence(DoAnimation(animeWater));
  }
}

ESCAPE_COMPONENT(Plover_07_01_01_Manager);

}  // namespace game
