/*
 * Draws the view from one flag on every refresh: afterSprite once flag 20 is at Clear,
 * defaultSprite until then.
 */
#include "game/stages/plover/plover_01_02_01_01_01_manager.h"

#include "game/core/data_manager.h"

namespace game {

void Plover_01_02_01_01_01_Manager::UpdateScreen() {
  LogicRoomManager::UpdateScreen();
  SetRoomSprite(DataManager::Instance().IsClearFlag(Flag(20)) ? afterSprite : defaultSprite);
}

ESCAPE_COMPONENT(Plover_01_02_01_01_01_Manager);

}  // namespace game
