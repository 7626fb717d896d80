#include "game/rooms/anime_room_manager.h"

#include "game/rooms/frame_loop.h"

namespace game {

std::string AnimeRoomManager::ValidateEndlessFrames(const AnimeParameterList& frames,
                                                    const std::string& fieldName) {
  if (frames.Empty())
    return fieldName + " needs at least one frame: an endless animation without frames would never wait";
  return {};
}

std::string AnimeRoomManager::Validate() const {
  if (std::string error = ValidateEndlessFrames(animeList, "animeList"); !error.empty()) return error;
  return BaseRoomManager::Validate();
}

void AnimeRoomManager::OnActivate() {
  SetRoomSprite(defaultSprite);
  endless_ = StartSequence(animeEndless());
}

void AnimeRoomManager::OnDeactivate() { StopSequence(endless_); }

eng::Sequence AnimeRoomManager::animeEndless() { return FrameLoop(RoomImage(), animeList, true); }

ESCAPE_COMPONENT(AnimeRoomManager);

}  // namespace game
