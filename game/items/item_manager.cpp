/*
 * Keeps the slot buttons in step with the inventory saved through DataManager. The saved slots
 * decide who holds what and where a new item goes; AddItem and RemoveItem write them first and
 * then update the matching button, if there is one. Selection and zoom live only in the buttons,
 * and SelectItem moves them on with each tap.
 */
#include "game/items/item_manager.h"

#include "engine/log.h"
#include "engine/node.h"
#include "game/core/data_manager.h"
#include "game/core/save_store_manager.h"
#include "game/ui/game_manager.h"

namespace game {

void ItemManager::OnCreate() {
  dontDestroyObject = false;
  SceneSingleton<ItemManager>::OnCreate();
}

ItemButton* ItemManager::slot(int index) const {
  if (index < 0 || index >= static_cast<int>(itemButtons.size())) return nullptr;
  return itemButtons[index].Get();
}

eng::Sprite ItemManager::GetItemImage(ItemTypes type) const {
  const int i = ToInt(type);
  if (i < 0) return {};
  if (i >= static_cast<int>(itemImages.size())) {
    eng::LogInfo("ItemManager: no picture for {}", ItemName(type));
    return {};
  }
  return itemImages[i];
}

// Repeated taps on one slot go None, Selected, Zoomed (close-up opens), None (close-up closes).
void ItemManager::SelectItem(ItemButton* selectedButton) {
  if (!selectedButton) return;
  using S = ItemButton::ButtonStatus;
  switch (selectedButton->GetStatus()) {
    case S::None: selectedButton->SetStatus(S::Selected); break;
    case S::Selected:
      selectedButton->SetStatus(S::Zoomed);
      GameManager::Instance().ShowItemDialog(selectedButton->GetItemType());
      break;
    case S::Zoomed:
      selectedButton->SetStatus(S::None);
      GameManager::Instance().HideItemDialog();
      break;
  }
  // Read after the switch, so this is the new status. With slot 0 Zoomed, a first tap on slot 2
  // makes it Selected and leaves slot 0 Zoomed, so item 2 can be used inside the open close-up. A
  // second tap zooms slot 2 and resets slot 0.
  const bool tappedZoomed = selectedButton->GetStatus() == S::Zoomed;
  for (auto& h : itemButtons) {
    ItemButton* b = h.Get();
    if (!b || b == selectedButton) continue;
    if (b->GetStatus() == S::Zoomed && !tappedZoomed) continue;
    b->SetStatus(S::None);
  }
}

void ItemManager::ResetItemButtons() {
  DataManager& data = DataManager::Instance();
  for (int i = 0; i < MAX_ITEM_NUM; ++i) {
    ItemButton* b = slot(i);
    if (!b) {
      eng::LogInfo("ItemManager: slot {} has no button", i);
      continue;
    }
    b->SetItem(data.GetBelongingItem(i));
    b->SetStatus(ItemButton::ButtonStatus::None);
  }
}

void ItemManager::ResetItemStatus() {
  for (auto& h : itemButtons)
    if (ItemButton* b = h.Get()) b->SetStatus(ItemButton::ButtonStatus::None);
}

void ItemManager::AddItem(ItemTypes type) {
  // Ignoring an item already held keeps it from filling two slots.
  if (type == ItemTypes::None || HaveItem(type)) return;
  const int index = getNextItemIndex();
  if (index < 0) {
    eng::LogInfo("ItemManager: inventory full, {} not added", ItemName(type));
    ++refusedForFullSlots;
    return;
  }
  SaveStoreManager::Batch batch;  // slot and state in one write
  DataManager& data = DataManager::Instance();
  data.SaveBelongingItem(index, type);
  data.SaveItemStatus(type, ItemStatus::Belonging);
  if (ItemButton* b = slot(index)) b->SetItem(type);
}

void ItemManager::RemoveItem(ItemTypes type) {
  const int index = getItemIndex(type);
  if (index < 0) return;
  SaveStoreManager::Batch batch;  // slot and state in one write
  DataManager& data = DataManager::Instance();
  data.SaveBelongingItem(index, ItemTypes::None);
  data.SaveItemStatus(type, ItemStatus::Used);
  if (ItemButton* b = slot(index)) b->SetItem(ItemTypes::None);
}

void ItemManager::ChangeItem(ItemTypes oldType, ItemTypes newType) {
  SaveStoreManager::Batch batch;
  // Removing first matters when all six slots are taken: the new item needs the freed one. If
  // oldType is not held, nothing is freed and AddItem still runs.
  RemoveItem(oldType);
  AddItem(newType);
}

// A Zoomed slot does not count as selected, so its item cannot be used while that status lasts.
ItemTypes ItemManager::GetSelectedItem() const {
  for (auto& h : itemButtons)
    if (ItemButton* b = h.Get(); b && b->GetStatus() == ItemButton::ButtonStatus::Selected) return b->GetItemType();
  return ItemTypes::None;
}

// The None test is needed because getItemIndex(None) would find the first empty slot.
bool ItemManager::HaveItem(ItemTypes type) const { return type != ItemTypes::None && getItemIndex(type) >= 0; }

int ItemManager::getNextItemIndex() const {
  DataManager& data = DataManager::Instance();
  for (int i = 0; i < MAX_ITEM_NUM; ++i)
    if (data.GetBelongingItem(i) == ItemTypes::None) return i;
  return -1;
}

int ItemManager::getItemIndex(ItemTypes itemType) const {
  DataManager& data = DataManager::Instance();
  for (int i = 0; i < MAX_ITEM_NUM; ++i)
    if (data.GetBelongingItem(i) == itemType) return i;
  return -1;
}

ESCAPE_COMPONENT(ItemManager);

}  // namespace game
