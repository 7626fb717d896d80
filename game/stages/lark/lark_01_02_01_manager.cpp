#include "game/stages/lark/lark_01_02_01_manager.h"

#include "game/core/sound_manager.h"
#include "game/rooms/anime_room_manager.h"
#include "game/rooms/show_in_turn.h"

namespace game {

std::string Lark_01_02_01_Manager::Validate() const {
  std::string problem = AnimeRoomManager::ValidateEndlessFrames(animeList, "animeList");
  return problem.empty() ? BaseRoomManager::Validate() : problem;
}

void Lark_01_02_01_Manager::OnActivate() {
  SetRoomSprite(defaultSprite);
  endless_ = StartSequence(animeEndless());
  currentIndex = 0;
  smoke_ = StartSequence(smokesSequence());
}

void Lark_01_02_01_Manager::OnDeactivate() {
  StopSequence(endless_);
  StopSequence(smoke_);
}

// Not blocking the UI: the player may leave at any frame.
eng::Sequence Lark_01_02_01_Manager::animeEndless() {
  if (animeList.Empty()) co_return;  // refused at load; never spin
  for (;;) {
    for (const AnimeParameter& frame : animeList) {
      SetRoomSprite(frame.AnimeSprite);
      if (!frame.Sound.empty()) SoundManager::Play(frame.Sound);
      co_await eng::Wait(frame.Duration);
    }
  }
}

// Only shows the puffs: each hides itself when its rise ends.
eng::Sequence Lark_01_02_01_Manager::smokesSequence() {
  co_await ShowInTurn(smokes, {SMOKE_FIRST_WAIT, SMOKE_INTERVAL, SMOKE_REST, true}, &currentIndex);
}

ESCAPE_COMPONENT(Lark_01_02_01_Manager);

}  // namespace game
