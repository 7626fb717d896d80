/*
 * Uses the selected item on a target; a tap with the wrong item does nothing, without a sound.
 */
#include "game/items/item_used_button.h"

#include "game/core/data_manager.h"
#include "game/core/save_store_manager.h"
#include "game/core/sound_manager.h"
#include "game/items/item_manager.h"

namespace game {

void ItemUsedButton::OnClicked() {
  ItemManager& items = ItemManager::Instance();
  // GetSelectedItem gives None when nothing is selected, which would otherwise match a button with
  // no item set.
  if (item == ItemTypes::None || items.GetSelectedItem() != item) return;
  SoundManager::Play(clickSound);
  {
    SaveStoreManager::Batch batch;  // the item and the flag in one write
    if (removeItem) items.RemoveItem(item);
    if (usedFlag != LogicFlags::None) DataManager::Instance().SaveFlagStatus(usedFlag, LogicStatus::Clear);
  }
  // Raised outside the block, once the batch has ended.
  if (!Clicked.Empty()) Clicked.Invoke();
}

ESCAPE_COMPONENT(ItemUsedButton);

}  // namespace game
