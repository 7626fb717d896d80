/*
 * Picks the picture by the furthest step: kCrankHandle is tested before kLadder, so with both used
 * onSprite wins over offSprite.
 */
#include "game/stages/egret/egret_04_manager.h"

#include "game/core/data_manager.h"
#include "game/stages/egret/egret_ids.h"

namespace game {

void Egret_04_Manager::UpdateScreen() {
  const DataManager& data = DataManager::Instance();
  SetRoomSprite(data.UsedItem(egret::kCrankHandle) ? onSprite
                : data.UsedItem(egret::kLadder)    ? offSprite
                                                   : beforeSprite);
}

ESCAPE_COMPONENT(Egret_04_Manager);

}  // namespace game
