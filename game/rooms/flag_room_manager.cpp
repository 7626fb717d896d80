/*
 * Draws the view from one stored flag, which selects the picture and which of the two input nodes
 * is shown.
 */
#include "game/rooms/flag_room_manager.h"

#include "game/core/data_manager.h"

namespace game {

void FlagRoomManager::UpdateScreen() {
  const bool done = DataManager::Instance().IsClearFlag(flagParam.LogicFlag);
  SetRoomSprite(done ? flagParam.AfterSprite : flagParam.BeforeSprite);
  SetShown(beforeInputUI, !done);
  SetShown(afterInputUI, done);
}

ESCAPE_COMPONENT(FlagRoomManager);

}  // namespace game
