#include "game/stages/plover/plover_02_02_01_manager.h"

#include "game/items/item_manager.h"
#include "game/rooms/anime_room_manager.h"
#include "game/rooms/endless_frames.h"
#include "game/rooms/tap_sound.h"

namespace game {

std::string Plover_02_02_01_Manager::Validate() const {
  std::string problem = AnimeRoomManager::ValidateEndlessFrames(animeList, "animeList");
  return problem.empty() ? UseRoomManager::Validate() : problem;
}

void Plover_02_02_01_Manager::OnActivate() {
  UseRoomManager::OnActivate();
  stopAnime = false;
  if (!WasItemUsed(useParam)) StartSequence(animeEndless());
}

// Hiding the view ends the loop with its showing.
void Plover_02_02_01_Manager::OnDeactivate() { UseRoomManager::OnDeactivate(); }

// Not blocking the UI: the player may leave at any frame.
eng::Sequence Plover_02_02_01_Manager::animeEndless() {
  return PlayFramesEndlessly(RoomImage(), animeList, [this] { return stopAnime; });
}

// The loop sees stopAnime at its next step and ends without touching the
// picture, so the use's own frames are not overdrawn.
void Plover_02_02_01_Manager::UseItem(EventButton* eventButton) {
  if (!UsedItem(useParam)) return;
  PlayTapSound(eventButton);
  if (useParam.ItemGotAfterUsed != ItemTypes::None) ItemManager::Instance().AddItem(useParam.ItemGotAfterUsed);
  stopAnime = true;
  StartSequence(DoAnimation(useParam.AnimeParamList));
}

ESCAPE_COMPONENT(Plover_02_02_01_Manager);

}  // namespace game
