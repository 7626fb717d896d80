/*
 * Registers the component, which takes its movement from ZigzagRise.
 */
#include "game/stages/lark/lark_musicnotes_manager.h"

namespace game {

ESCAPE_COMPONENT(Lark_Musicnotes_Manager);

}  // namespace game
