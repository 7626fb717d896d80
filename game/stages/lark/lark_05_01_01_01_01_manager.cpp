/*
 * Handles one half of a two-part puzzle; the firebox is the other, and the two meet through the
 * used items in DataManager. Using the item here gives the warm pizza, 17, only if the lit match,
 * 22, was used before.
 */
#include "game/stages/lark/lark_05_01_01_01_01_manager.h"

#include "game/core/data_manager.h"
#include "game/items/item_manager.h"
#include "game/rooms/tap_sound.h"

namespace game {

namespace {
constexpr ItemTypes kLitMatch = Item(22);
constexpr ItemTypes kWarmPizza = Item(17);
}  // namespace

// Whichever of oven and firebox gets its item second gives the warm pizza.
void Lark_05_01_01_01_01_Manager::UseItem(EventButton* eventButton) {
  if (UsedItem(useParam)) {
    PlayTapSound(eventButton);
    if (DataManager::Instance().UsedItem(kLitMatch)) {
      ItemManager::Instance().AddItem(kWarmPizza);
      StartSequence(DoAnimation(useParam.AnimeParamList));
      // Skips the redraw below, which would show afterSprite before the animation had played.
      return;
    }
  }
  UpdateScreen();
}

void Lark_05_01_01_01_01_Manager::UpdateScreen() {
  UseAfterGetManager::UpdateScreen();
  // Needs both halves, in whichever order they were done.
  if (WasItemUsed(useParam) && DataManager::Instance().UsedItem(kLitMatch)) SetRoomSprite(afterSprite);
}

ESCAPE_COMPONENT(Lark_05_01_01_01_01_Manager);

}  // namespace game
