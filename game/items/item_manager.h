// The six inventory slots, the item pictures, and the slot tap cycle.
#pragma once

#include <vector>

#include "engine/object.h"
#include "engine/reflect.h"
#include "game/core/enums.h"
#include "game/core/scene_singleton.h"
#include "game/items/item_button.h"

namespace game {

class ItemManager : public SceneSingleton<ItemManager> {
 public:
  static constexpr int MAX_ITEM_NUM = 6;

  std::vector<eng::Handle<ItemButton>> itemButtons;
  std::vector<eng::Sprite> itemImages;

  void OnCreate() override;

  eng::Sprite GetItemImage(ItemTypes type) const;
  void SelectItem(ItemButton* selectedButton);
  void ResetItemButtons();
  void ResetItemStatus();
  void AddItem(ItemTypes type);
  void RemoveItem(ItemTypes type);
  // One item turns into another (close-up transformations, a plate swap):
  // RemoveItem(oldType) then AddItem(newType), so the new item takes the
  // freed slot unless an earlier one is empty, all in one write.
  void ChangeItem(ItemTypes oldType, ItemTypes newType);
  ItemTypes GetSelectedItem() const;
  bool HaveItem(ItemTypes type) const;
  // Whether a slot is free for one more item.
  bool HasFreeSlot() const { return getNextItemIndex() >= 0; }
  // Items AddItem could not put anywhere because every slot was taken.
  int RefusedForFullSlots() const { return refusedForFullSlots; }

  template <class D>
  static void describe(D& d) {
    d.template base<SceneSingleton<ItemManager>>();
    d.field("itemButtons", &ItemManager::itemButtons);
    d.field("itemImages", &ItemManager::itemImages);
  }

 private:
  int getNextItemIndex() const;
  int refusedForFullSlots = 0;
  int getItemIndex(ItemTypes itemType) const;
  ItemButton* slot(int index) const;
};

}  // namespace game
