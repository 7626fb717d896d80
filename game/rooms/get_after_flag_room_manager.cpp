/*
 * Draws the view in three states: flag not clear, item waiting, item taken.
 */
#include "game/rooms/get_after_flag_room_manager.h"

#include "game/core/data_manager.h"

namespace game {

// Does not call the inherited version, so beforeInputUI and afterInputUI are not switched here.
void GetAfterFlagRoomManager::UpdateScreen() {
  const DataManager& data = DataManager::Instance();
  const bool clear = data.IsClearFlag(flagParam.LogicFlag);
  const bool got = data.GotItem(getParam.ItemType);
  if (!clear)
    SetRoomSprite(flagParam.BeforeSprite);
  else
    SetRoomSprite(got ? getParam.AfterSprite : getParam.BeforeSprite);
  SetShown(zoomLogicArea, !clear);
  SetShown(getParam.GetButton, clear && !got);
}

ESCAPE_COMPONENT(GetAfterFlagRoomManager);

}  // namespace game
