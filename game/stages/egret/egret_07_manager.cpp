/*
 * Draws two independent sides, each from one used item.
 */
#include "game/stages/egret/egret_07_manager.h"

#include "game/core/data_manager.h"
#include "game/stages/egret/egret_ids.h"

namespace game {

void Egret_07_Manager::UpdateScreen() {
  const DataManager& data = DataManager::Instance();
  const bool left = data.UsedItem(egret::kSunflowerSeeds);
  const bool right = data.UsedItem(egret::kCupboardKey);
  // The right side decides first: once the cupboard key is used, offSprite shows whether or not
  // the seeds were.
  SetRoomSprite(right ? offSprite : left ? onSprite : beforeSprite);
  SetShown(beforeLZoom, !left);
  SetShown(afterLZoom, left);
  SetShown(beforeRZoom, !right);
  SetShown(afterRZoom, right);
}

ESCAPE_COMPONENT(Egret_07_Manager);

}  // namespace game
