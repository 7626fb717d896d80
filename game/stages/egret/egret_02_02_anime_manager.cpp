/*
 * Shows defaultSprite, then loops animeLight on the room image from activation to deactivation.
 */
#include "game/stages/egret/egret_02_02_anime_manager.h"

#include "game/rooms/anime_room_manager.h"
#include "game/rooms/frame_loop.h"

namespace game {

std::string Egret_02_02_Anime_Manager::Validate() const {
  // The frame list's problem is reported first; the base check runs only when there is none.
  std::string problem = AnimeRoomManager::ValidateEndlessFrames(animeLight, "animeLight");
  return problem.empty() ? BaseRoomManager::Validate() : problem;
}

void Egret_02_02_Anime_Manager::OnActivate() {
  SetRoomSprite(defaultSprite);
  endless_ = StartSequence(animeLighting());
}

// The loop does not end by itself, so endless_ is kept to stop it.
void Egret_02_02_Anime_Manager::OnDeactivate() { StopSequence(endless_); }

// Frame sounds are not played, the game UI is never blocked.
eng::Sequence Egret_02_02_Anime_Manager::animeLighting() { return FrameLoop(RoomImage(), animeLight, false); }

ESCAPE_COMPONENT(Egret_02_02_Anime_Manager);

}  // namespace game
