#include "game/items/item_used_button.h"

#include "game/core/data_manager.h"
#include "game/core/sound_manager.h"
#include "game/items/item_manager.h"

namespace game {

void ItemUsedButton::OnClicked() {
  ItemManager& items = ItemManager::Instance();
  if (item == ItemTypes::None || items.GetSelectedItem() != item) return;
  SoundManager::Play(clickSound);
  // The flag first: an interruption before the item leaves keeps it as a
  // spare instead of undoing the use with the item gone.
  if (usedFlag != LogicFlags::None) DataManager::Instance().SaveFlagStatus(usedFlag, LogicStatus::Clear);
  if (removeItem) items.RemoveItem(item);
  if (!Clicked.Empty()) Clicked.Invoke();
}

ESCAPE_COMPONENT(ItemUsedButton);

}  // namespace game
