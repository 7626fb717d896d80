#include "game/rooms/use_after_flag_room_manager.h"

#include "game/core/data_manager.h"

namespace game {

void UseAfterFlagRoomManager::UpdateScreen() {
  const DataManager& data = DataManager::Instance();
  const bool clear = data.IsClearFlag(flagParam.LogicFlag);
  // Done by the item's state alone; the use's UsedFlag is not consulted here.
  const bool itemUsed = data.UsedItem(useParam.ItemType);
  if (!clear)
    SetRoomSprite(flagParam.BeforeSprite);
  else
    SetRoomSprite(itemUsed ? useParam.AfterSprite : useParam.BeforeSprite);
  SetShown(zoomLogicArea, !clear);
  SetShown(useParam.UseButton, clear && !itemUsed);
}

ESCAPE_COMPONENT(UseAfterFlagRoomManager);

}  // namespace game
