/*
 * Adds an endless loop to a use-item room: the base class draws the room, and once its item is
 * used UpdateScreen starts animeStar, which OnDeactivate stops.
 */
#include "game/stages/heron/heron_06_03_02_manager.h"

#include "game/rooms/anime_room_manager.h"
#include "game/rooms/frame_loop.h"

namespace game {

std::string Heron_06_03_02_Manager::Validate() const {
  if (std::string error = AnimeRoomManager::ValidateEndlessFrames(animeFloating, "animeFloating"); !error.empty())
    return error;
  return UseRoomManager::Validate();
}

void Heron_06_03_02_Manager::OnDeactivate() {
  UseRoomManager::OnDeactivate();
  StopSequence(loop_);
}

void Heron_06_03_02_Manager::UpdateScreen() {
  // The base redraws before the loop is started, so its sprite does not cover a frame set at the
  // start.
  UseRoomManager::UpdateScreen();
  // One loop per showing: a second redraw while shown leaves it running.
  if (WasItemUsed(useParam) && !loop_.IsRunning()) loop_ = StartSequence(animeStar());
}

eng::Sequence Heron_06_03_02_Manager::animeStar() { return FrameLoop(RoomImage(), animeFloating, false); }

ESCAPE_COMPONENT(Heron_06_03_02_Manager);

}  // namespace game
