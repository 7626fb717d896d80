/*
 * Runs animeWorm as a frame loop over defaultSprite while the room is active.
 */
#include "game/stages/egret/egret_07_02_manager.h"

#include "game/rooms/anime_room_manager.h"
#include "game/rooms/frame_loop.h"

namespace game {

std::string Egret_07_02_Manager::Validate() const {
  // An empty string means no problem, and only then is the base asked for its own.
  std::string problem = AnimeRoomManager::ValidateEndlessFrames(animeWorm, "animeWorm");
  return problem.empty() ? BaseRoomManager::Validate() : problem;
}

void Egret_07_02_Manager::OnActivate() {
  SetRoomSprite(defaultSprite);
  endless_ = StartSequence(animeFallDown());
}

// Ends the loop started in OnActivate, which would otherwise go on.
void Egret_07_02_Manager::OnDeactivate() { StopSequence(endless_); }

// Frame sounds are not played, the game UI is never blocked.
eng::Sequence Egret_07_02_Manager::animeFallDown() { return FrameLoop(RoomImage(), animeWorm, false); }

ESCAPE_COMPONENT(Egret_07_02_Manager);

}  // namespace game
