/*
 * Adds zoomIcon to the base's refresh, shown only while the flag named in flagParam is clear.
 */
#include "game/stages/finch/finch_09_03_manager.h"

#include "game/core/data_manager.h"

namespace game {

void Finch_09_03_Manager::UpdateScreen() {
  UseAfterFlagRoomManager::UpdateScreen();
  SetShown(zoomIcon, DataManager::Instance().IsClearFlag(flagParam.LogicFlag));
}

ESCAPE_COMPONENT(Finch_09_03_Manager);

}  // namespace game
