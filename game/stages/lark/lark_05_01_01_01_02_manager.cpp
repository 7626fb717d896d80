/*
 * Mirrors the oven's handler: using the match here gives the warm pizza, 17, if the cold one, 16,
 * was used before, and otherwise just redraws.
 */
#include "game/stages/lark/lark_05_01_01_01_02_manager.h"

#include "game/core/data_manager.h"
#include "game/items/item_manager.h"
#include "game/rooms/tap_sound.h"

namespace game {

namespace {
constexpr ItemTypes kColdPizza = Item(16);
constexpr ItemTypes kWarmPizza = Item(17);
}  // namespace

void Lark_05_01_01_01_02_Manager::UseItem(EventButton* eventButton) {
  if (UsedItem(useParam)) {
    PlayTapSound(eventButton);
    // Pizza first, match second: the oven found no match and gave nothing, so it is given here.
    if (DataManager::Instance().UsedItem(kColdPizza)) {
      ItemManager::Instance().AddItem(kWarmPizza);
      StartSequence(DoAnimation(useParam.AnimeParamList));
      return;
    }
  }
  UpdateScreen();
}

ESCAPE_COMPONENT(Lark_05_01_01_01_02_Manager);

}  // namespace game
