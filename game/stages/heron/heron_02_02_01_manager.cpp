#include "game/stages/heron/heron_02_02_01_manager.h"

#include "game/items/item_manager.h"
#include "game/rooms/tap_sound.h"

namespace game {

namespace {
constexpr ItemTypes kEmptyCup = Item(23);
constexpr ItemTypes kCupOfWater = Item(24);
}  // namespace

void Heron_02_02_01_Manager::OnActivate() {
  UseRoomManager::OnActivate();
  AddClickHandler(tapLeverButton.Get(), &Heron_02_02_01_Manager::TapLever);
}

void Heron_02_02_01_Manager::OnDeactivate() {
  UseRoomManager::OnDeactivate();
  RemoveClickHandler(tapLeverButton.Get(), &Heron_02_02_01_Manager::TapLever);
}

// The lever works any number of times; only a tap with the empty cup
// selected fills it (one write swaps the two, see ChangeItem).
void Heron_02_02_01_Manager::TapLever(EventButton* eventButton) {
  PlayTapSound(eventButton);
  ItemManager& items = ItemManager::Instance();
  if (items.GetSelectedItem() == kEmptyCup) {
    items.ChangeItem(kEmptyCup, kCupOfWater);
    StartSequence(DoAnimation(animeCup));
  } else {
    StartSequence(DoAnimation(animeWater));
  }
}

ESCAPE_COMPONENT(Heron_02_02_01_Manager);

}  // namespace game
