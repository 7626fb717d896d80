/*
 * Registers the component, whose behaviour comes from UseAfterUseManager.
 */
#include "game/stages/finch/finch_04_01_01_manager.h"

namespace game {

ESCAPE_COMPONENT(Finch_04_01_01_Manager);

}  // namespace game
