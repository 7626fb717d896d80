/*
 * Replaces the inherited Open so that animeOpen plays instead; the inherited OnAnimeEnd then moves
 * to the destination room.
 */
#include "game/rooms/door_after_use_room2_manager.h"

#include "game/rooms/tap_sound.h"

namespace game {

void DoorAfterUseRoom2Manager::Open(EventButton* eventButton) {
  PlayTapSound(eventButton);
  StartSequence(DoAnimation(animeOpen));
}

ESCAPE_COMPONENT(DoorAfterUseRoom2Manager);

}  // namespace game
