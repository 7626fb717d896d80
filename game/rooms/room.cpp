#include "game/rooms/room.h"

namespace game {
ESCAPE_COMPONENT(Room);
}  // namespace game
