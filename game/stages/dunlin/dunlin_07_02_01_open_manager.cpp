/*
 * Redraws the room from two separate flags, flagParam's and kBridgeBuilt, so the chest and the
 * beaver can go in either order.
 */
#include "game/stages/dunlin/dunlin_07_02_01_open_manager.h"

#include "game/core/data_manager.h"
#include "game/stages/dunlin/dunlin_ids.h"

namespace game {

void Dunlin_07_02_01_open_Manager::UpdateScreen() {
  FlagRoomManager::UpdateScreen();
  const DataManager& data = DataManager::Instance();
  const bool chestOpen = data.IsClearFlag(flagParam.LogicFlag);
  const bool beaverGone = data.IsClearFlag(dunlin::kBridgeBuilt);
  // Until then the picture set by the base redraw stays.
  if (beaverGone) SetRoomSprite(finalSprite);
  SetShown(zoomLogic, !chestOpen);
  SetShown(zoomBeaver, !beaverGone);
}

ESCAPE_COMPONENT(Dunlin_07_02_01_open_Manager);

}  // namespace game
