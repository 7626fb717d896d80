/*
 * Lets the base draw first, then replaces its picture with handleSprite once kCrankHandle has been
 * used.
 */
#include "game/stages/egret/egret_04_01_manager.h"

#include "game/core/data_manager.h"
#include "game/stages/egret/egret_ids.h"

namespace game {

void Egret_04_01_Manager::UpdateScreen() {
  UseRoomManager::UpdateScreen();
  if (DataManager::Instance().UsedItem(egret::kCrankHandle)) SetRoomSprite(handleSprite);
}

ESCAPE_COMPONENT(Egret_04_01_Manager);

}  // namespace game
