/*
 * Adds no behaviour to DoorAfterUseRoom2Manager, only a type of its own.
 */
#include "game/stages/egret/egret_04_01_01_manager.h"

namespace game {

ESCAPE_COMPONENT(Egret_04_01_01_Manager);

}  // namespace game
