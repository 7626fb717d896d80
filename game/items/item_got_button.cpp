/*
 * Handles a tap as sound, then item, then Clicked, so listeners run after AddItem returns.
 */
#include "game/items/item_got_button.h"

#include "game/core/sound_manager.h"
#include "game/items/item_manager.h"

namespace game {

void ItemGotButton::OnClicked() {
  SoundManager::Play(clickSound);
  ItemManager::Instance().AddItem(item);
  if (!Clicked.Empty()) Clicked.Invoke();
}

ESCAPE_COMPONENT(ItemGotButton);

}  // namespace game
