#include "game/items/item_manager.h"

#include "engine/log.h"
#include "engine/node.h"
#include "game/core/data_manager.h"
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
  if (type == ItemTypes::None) return;
  if (HaveItem(type)) {
    // Held without its state only when a pick-up was cut between its two
    // saves: tapping again finishes it. Otherwise nothing changes.
    DataManager& data = DataManager::Instance();
    if (!data.GotItem(type)) data.SaveItemStatus(type, ItemStatus::Belonging);
    return;
  }
  const int index = getNextItemIndex();
  if (index < 0) {
    eng::LogInfo("ItemManager: inventory full, {} not added", ItemName(type));
    ++refusedForFullSlots;
    return;
  }
  DataManager& data = DataManager::Instance();
  // Slot before state: an interruption leaves the item held, never lost.
  data.SaveBelongingItem(index, type);
  data.SaveItemStatus(type, ItemStatus::Belonging);
  if (ItemButton* b = slot(index)) b->SetItem(type);
}

void ItemManager::RemoveItem(ItemTypes type) {
  const int index = getItemIndex(type);
  if (index < 0) return;
  DataManager& data = DataManager::Instance();
  // State before slot: an interruption leaves a spare item, never a use
  // that is undone while the item is gone.
  data.SaveItemStatus(type, ItemStatus::Used);
  data.SaveBelongingItem(index, ItemTypes::None);
  if (ItemButton* b = slot(index)) b->SetItem(ItemTypes::None);
}

void ItemManager::replaceInSlot(int index, ItemTypes oldType, ItemTypes newType) {
  if (index < 0) return;
  DataManager& data = DataManager::Instance();
  data.SaveBelongingItem(index, newType);
  data.SaveItemStatus(newType, ItemStatus::Belonging);
  data.SaveItemStatus(oldType, ItemStatus::Used);
  if (ItemButton* b = slot(index)) b->SetItem(newType);
}

void ItemManager::ChangeItem(ItemTypes oldType, ItemTypes newType) {
  const int oldIndex = getItemIndex(oldType);
  if (oldIndex < 0 || newType == ItemTypes::None || HaveItem(newType)) {
    RemoveItem(oldType);
    AddItem(newType);
    return;
  }
  const int freeIndex = getNextItemIndex();
  if (freeIndex >= 0 && freeIndex < oldIndex) {
    // The new item belongs in an earlier hole: give, then take.
    AddItem(newType);
    RemoveItem(oldType);
  } else {
    // The old item's slot is the first one free after the take: swap there.
    replaceInSlot(oldIndex, oldType, newType);
  }
}

ItemTypes ItemManager::GetSelectedItem() const {
  for (auto& h : itemButtons)
    if (ItemButton* b = h.Get(); b && b->GetStatus() == ItemButton::ButtonStatus::Selected) return b->GetItemType();
  return ItemTypes::None;
}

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
