/*
 * Registers the component, whose movement comes entirely from the ZigzagRise base.
 */
#include "game/stages/finch/finch_smoke_manager.h"

namespace game {

ESCAPE_COMPONENT(Finch_Smoke_Manager);

}  // namespace game
