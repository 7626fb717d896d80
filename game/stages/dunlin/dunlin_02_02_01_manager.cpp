#include "game/stages/dunlin/dunlin_02_02_01_manager.h"

#include "game/items/item_manager.h"
#include "game/rooms/tap_sound.h"
#include "game/stages/dunlin/dunlin_ids.h"

namespace game {

using namespace dunlin;

void Dunlin_02_02_01_Manager::OnActivate() {
  UseRoomManager::OnActivate();
  AddClickHandler(tapLeverButton.Get(), &Dunlin_02_02_01_Manager::TapLever);
}

void Dunlin_02_02_01_Manager::OnDeactivate() {
  UseRoomManager::OnDeactivate();
  RemoveClickHandler(tapLeverButton.Get(), &Dunlin_02_02_01_Manager::TapLever);
}

void Dunlin_02_02_01_Manager::TapLever(EventButton* eventButton) {
  PlayTapSound(eventButton);
  ItemManager& items = ItemManager::Instance();
  if (items.GetSelectedItem() == kEmptyBottle) {
    // One write: the full bottle takes the empty one's slot, so closing the
    // app in between never leaves the player with neither.
    items.ChangeItem(kEmptyBottle, kWaterBottle);
    StartSequence(DoAnimation(animeCup));
  } else {
    StartSequence(DoAnimation(animeWater));
  }
}

ESCAPE_COMPONENT(Dunlin_02_02_01_Manager);

}  // namespace game
