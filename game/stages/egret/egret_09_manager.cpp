/*
 * Draws the loft from two item uses, with kRope deciding over kBoatHook: both used gives
 * closeSprite. zoomBefore and logicParam take turns, the first until the basket is lowered, the
 * second from then on.
 */
#include "game/stages/egret/egret_09_manager.h"

#include "game/core/data_manager.h"
#include "game/stages/egret/egret_ids.h"

namespace game {

std::string Egret_09_Manager::Validate() const {
  // One missing node is enough to fail.
  if (!logicParam.ObjectBeforeClear.Get() || !logicParam.ObjectAfterClear.Get())
    return "logicParam needs both ObjectBeforeClear and ObjectAfterClear: the loft hides both until the "
           "basket is lowered";
  return BaseRoomManager::Validate();
}

void Egret_09_Manager::UpdateScreen() {
  const DataManager& data = DataManager::Instance();
  const bool stick = data.UsedItem(egret::kBoatHook);
  const bool lowered = data.UsedItem(egret::kRope);
  SetRoomSprite(lowered ? closeSprite : stick ? stickSprite : beforeSprite);
  SetShown(zoomBefore, !lowered);
  if (lowered) {
    logicParam.Show();
  } else {
    logicParam.SetEnable(false);
  }
}

ESCAPE_COMPONENT(Egret_09_Manager);

}  // namespace game
