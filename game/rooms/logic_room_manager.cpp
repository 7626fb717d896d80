/*
 * Sets the room picture, then has each parameter switch its nodes by flag.
 */
#include "game/rooms/logic_room_manager.h"

namespace game {

void LogicRoomManager::UpdateScreen() {
  SetRoomSprite(defaultSprite);
  for (const LogicParameter& param : logicParams) param.Show();
}

ESCAPE_COMPONENT(LogicRoomManager);

}  // namespace game
