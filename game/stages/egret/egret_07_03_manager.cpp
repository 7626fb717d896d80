/*
 * Overrides the base's picture with boltSprite for the time between getting the room's item and
 * using kFrameKey.
 */
#include "game/stages/egret/egret_07_03_manager.h"

#include "game/core/data_manager.h"
#include "game/stages/egret/egret_ids.h"

namespace game {

void Egret_07_03_Manager::UpdateScreen() {
  GetRoomManager::UpdateScreen();
  const DataManager& data = DataManager::Instance();
  if (data.GotItem(getParam.ItemType) && !data.UsedItem(egret::kFrameKey)) SetRoomSprite(boltSprite);
}

ESCAPE_COMPONENT(Egret_07_03_Manager);

}  // namespace game
