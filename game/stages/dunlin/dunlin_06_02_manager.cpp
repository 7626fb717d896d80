#include "game/stages/dunlin/dunlin_06_02_manager.h"

#include "game/items/item_manager.h"
#include "game/rooms/tap_sound.h"

namespace game {

// Unlike a plain use, a wrong or missing item still gets an answer: the
// jump, with its sound; the item stays selected and held.
void Dunlin_06_02_Manager::ClickUseButton(const UseParameter& param, EventButton* eventButton) {
  const bool ok = UsedItem(param);
  PlayTapSound(eventButton);
  if (ok) {
    // Already in the inventory by now (UsedItem gives before it takes).
    if (param.ItemGotAfterUsed != ItemTypes::None) ItemManager::Instance().AddItem(param.ItemGotAfterUsed);
    StartSequence(DoAnimation(param.AnimeParamList));
  } else {
    StartSequence(DoAnimation(animeJump));
  }
}

ESCAPE_COMPONENT(Dunlin_06_02_Manager);

}  // namespace game
