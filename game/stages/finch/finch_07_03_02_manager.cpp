/*
 * Answers each tap with one of three animations, chosen from whether the valve wheel is used and
 * which item is selected. Only the coin wash changes an item; the other two outcomes can be
 * repeated freely.
 */
#include "game/stages/finch/finch_07_03_02_manager.h"

#include "game/core/data_manager.h"
#include "game/core/sound_manager.h"
#include "game/items/item_manager.h"
#include "game/stages/finch/finch_ids.h"

namespace game {

using namespace finch;

void Finch_07_03_02_Manager::OnActivate() {
  BaseRoomManager::OnActivate();
  AddClickHandler(waterButton.Get(), &Finch_07_03_02_Manager::TapAnime);
}

void Finch_07_03_02_Manager::OnDeactivate() {
  RemoveClickHandler(waterButton.Get(), &Finch_07_03_02_Manager::TapAnime);
}

// The tap always answers, with its own sounds (not the hot spot's).
void Finch_07_03_02_Manager::TapAnime(EventButton*) {
  ItemManager& items = ItemManager::Instance();
  const bool running = DataManager::Instance().UsedItem(kValveWheel);
  // Holding the sandy coin is not enough: unless it is selected, the water just runs.
  if (running && items.GetSelectedItem() == kSandyPenny) {
    SoundManager::Play("water");
    // Done before the animation starts, so the exchange does not depend on it finishing.
    items.ChangeItem(kSandyPenny, kShinyPenny);  // one write: never neither coin
    StartSequence(DoAnimation(anime3Param));
  } else if (running) {
    SoundManager::Play("water");
    StartSequence(DoAnimation(anime2Param));
  } else {
    SoundManager::Play("item");
    StartSequence(DoAnimation(anime1Param));
  }
}

// One picture serves every state; the differences show only in the animations.
void Finch_07_03_02_Manager::UpdateScreen() { SetRoomSprite(defaultSprite); }

ESCAPE_COMPONENT(Finch_07_03_02_Manager);

}  // namespace game
