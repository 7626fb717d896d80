/*
 * Only registers the component; its behaviour comes unchanged from UseRoomManager.
 */
#include "game/stages/dunlin/dunlin_03_01_01_03_manager.h"

namespace game {

ESCAPE_COMPONENT(Dunlin_03_01_01_03_Manager);

}  // namespace game
