#include "game/stages/dunlin/dunlin_05_01_manager.h"

#include "game/core/data_manager.h"
#include "game/items/item_manager.h"
#include "game/rooms/tap_sound.h"
#include "game/stages/dunlin/dunlin_ids.h"

namespace game {

using namespace dunlin;

void Dunlin_05_01_Manager::OnActivate() {
  BaseRoomManager::OnActivate();
  AddClickHandler(leftButton.Get(), &Dunlin_05_01_Manager::TapLeft);
  AddClickHandler(rightButton.Get(), &Dunlin_05_01_Manager::TapRight);
}

void Dunlin_05_01_Manager::OnDeactivate() {
  RemoveClickHandler(leftButton.Get(), &Dunlin_05_01_Manager::TapLeft);
  RemoveClickHandler(rightButton.Get(), &Dunlin_05_01_Manager::TapRight);
}

void Dunlin_05_01_Manager::TapLeft(EventButton* eventButton) { TapStatue(eventButton, kLeftStatue); }
void Dunlin_05_01_Manager::TapRight(EventButton* eventButton) { TapStatue(eventButton, kRightStatue); }

// Saved so that a stop between two writes never loses a thing: the snorkel
// is given before the float that completes the pair leaves, and a statue's
// flag is saved before its float does.
void Dunlin_05_01_Manager::TapStatue(EventButton* eventButton, LogicFlags flag) {
  ItemManager& items = ItemManager::Instance();
  const ItemTypes selected = items.GetSelectedItem();
  if (selected != kGreenFloat && selected != kBlueFloat) return;
  PlayTapSound(eventButton);
  DataManager& data = DataManager::Instance();
  const LogicFlags other = flag == kLeftStatue ? kRightStatue : kLeftStatue;
  const bool completes = data.IsClearFlag(other);
  bool given = false;
  if (completes && items.HasFreeSlot()) {
    items.AddItem(kSnorkel);
    given = true;
  }
  data.SaveFlagStatus(flag, LogicStatus::Clear);
  items.RemoveItem(selected);
  if (!completes) {
    UpdateScreen();
    return;
  }
  if (!given) items.AddItem(kSnorkel);  // six held: into the slot just freed
  StartSequence(DoAnimation(animeParam));
}

void Dunlin_05_01_Manager::UpdateScreen() {
  const DataManager& data = DataManager::Instance();
  const bool left = data.IsClearFlag(kLeftStatue);
  const bool right = data.IsClearFlag(kRightStatue);
  if (left && right)
    SetRoomSprite(finalSprite);
  else if (left)
    SetRoomSprite(leftSprite);
  else if (right)
    SetRoomSprite(rightSprite);
  else
    SetRoomSprite(defaultSprite);
  SetShown(leftButton, !left);
  SetShown(rightButton, !right);
}

ESCAPE_COMPONENT(Dunlin_05_01_Manager);

}  // namespace game
