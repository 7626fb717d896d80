/*
 * Loops animeList on the room picture from activation until deactivation. Validate refuses an
 * empty list, since a loop with no frame to wait on would never give up control.
 */
#include "game/rooms/anime_room_manager.h"

#include "game/rooms/endless_frames.h"

namespace game {

std::string AnimeRoomManager::ValidateEndlessFrames(const AnimeParameterList& frames,
                                                    const std::string& fieldName) {
  if (frames.Empty())
    return fieldName + " needs at least one frame: an endless animation without frames would never wait";
  return {};
}

std::string AnimeRoomManager::Validate() const {
  // Checked first, so the base's errors show only once the list has a frame.
  if (std::string error = ValidateEndlessFrames(animeList, "animeList"); !error.empty()) return error;
  return BaseRoomManager::Validate();
}

void AnimeRoomManager::OnActivate() {
  SetRoomSprite(defaultSprite);
  // The handle is kept because OnDeactivate needs it to end a sequence that never finishes by
  // itself.
  endless_ = StartSequence(animeEndless());
}

void AnimeRoomManager::OnDeactivate() { StopSequence(endless_); }

// Frames added at run time to an empty list still never spin the loop.
eng::Sequence AnimeRoomManager::animeEndless() { return PlayFramesEndlessly(RoomImage(), animeList); }

ESCAPE_COMPONENT(AnimeRoomManager);

}  // namespace game
