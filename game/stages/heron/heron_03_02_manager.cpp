/*
 * Sets a still picture on entry, then runs the light's frames over the room image until the room
 * is left.
 */
#include "game/stages/heron/heron_03_02_manager.h"

#include "game/rooms/anime_room_manager.h"
#include "game/rooms/frame_loop.h"

namespace game {

std::string Heron_03_02_Manager::Validate() const {
  if (std::string error = AnimeRoomManager::ValidateEndlessFrames(animeLight, "animeLight"); !error.empty())
    return error;
  return BaseRoomManager::Validate();
}

void Heron_03_02_Manager::OnActivate() {
  SetRoomSprite(defaultSprite);
  // The loop does not end by itself, so its handle is kept for OnDeactivate to stop it.
  loop_ = StartSequence(animeLighting());
}

void Heron_03_02_Manager::OnDeactivate() { StopSequence(loop_); }

eng::Sequence Heron_03_02_Manager::animeLighting() { return FrameLoop(RoomImage(), animeLight, false); }

ESCAPE_COMPONENT(Heron_03_02_Manager);

}  // namespace game
