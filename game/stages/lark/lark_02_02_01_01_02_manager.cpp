/*
 * Runs a close-up with one picture and three buttons, where DataManager knows which cells were
 * used and only the lid's position is kept here. Taps set isOpen or use up an item, and
 * UpdateScreen then works out the picture and the buttons from both, so exactly one of the three
 * buttons is shown at a time.
 */
#include "game/stages/lark/lark_02_02_01_01_02_manager.h"

#include "game/core/data_manager.h"
#include "game/items/item_manager.h"
#include "game/rooms/tap_sound.h"

namespace game {

namespace {
constexpr ItemTypes kCellA = Item(10);
constexpr ItemTypes kCellB = Item(11);
}  // namespace

void Lark_02_02_01_01_02_Manager::OnActivate() {
  isOpen = false;  // the lid is shut again on every visit until both cells are in
  // Runs after the reset, so anything the base draws already sees a shut lid.
  BaseRoomManager::OnActivate();
  AddClickHandler(openButton.Get(), &Lark_02_02_01_01_02_Manager::Open);
  AddClickHandler(cellButton.Get(), &Lark_02_02_01_01_02_Manager::UseCell);
  AddClickHandler(pushButton.Get(), &Lark_02_02_01_01_02_Manager::Push);
}

void Lark_02_02_01_01_02_Manager::OnDeactivate() {
  RemoveClickHandler(openButton.Get(), &Lark_02_02_01_01_02_Manager::Open);
  RemoveClickHandler(cellButton.Get(), &Lark_02_02_01_01_02_Manager::UseCell);
  RemoveClickHandler(pushButton.Get(), &Lark_02_02_01_01_02_Manager::Push);
}

// Asks for each cell separately, so it doesn't matter which went in first.
bool Lark_02_02_01_01_02_Manager::canPush() const {
  const DataManager& data = DataManager::Instance();
  return data.UsedItem(kCellA) && data.UsedItem(kCellB);
}

void Lark_02_02_01_01_02_Manager::Open(EventButton* eventButton) {
  PlayTapSound(eventButton);
  isOpen = true;
  UpdateScreen();
}

void Lark_02_02_01_01_02_Manager::UseCell(EventButton* eventButton) {
  ItemManager& items = ItemManager::Instance();
  const ItemTypes selected = items.GetSelectedItem();
  // Any other selection is ignored without a sound.
  if (selected != kCellA && selected != kCellB) return;
  PlayTapSound(eventButton);
  items.RemoveItem(selected);
  // Asked after RemoveItem so that the cell just put in counts: with 10 used earlier and 11
  // selected now, this is the tap that shuts the lid.
  if (canPush()) {
    isOpen = false;
    StartSequence(DoAnimation(animeClose));
  } else {
    UpdateScreen();
  }
}

void Lark_02_02_01_01_02_Manager::Push(EventButton* eventButton) {
  PlayTapSound(eventButton);
  StartSequence(DoAnimation(animeToy));
}

void Lark_02_02_01_01_02_Manager::UpdateScreen() {
  const DataManager& data = DataManager::Instance();
  const bool full = canPush();
  if (isOpen)
    SetRoomSprite(data.UsedItem(kCellA) || data.UsedItem(kCellB) ? cell1Sprite : cell0Sprite);
  else
    SetRoomSprite(closeSprite);
  // Once both cells are in, the lid can't be opened again.
  SetShown(openButton, !isOpen && !full);
  SetShown(cellButton, isOpen && !full);
  SetShown(pushButton, full);
}

ESCAPE_COMPONENT(Lark_02_02_01_01_02_Manager);

}  // namespace game
