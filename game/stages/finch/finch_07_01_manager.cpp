#include "game/stages/finch/finch_07_01_manager.h"

#include "game/rooms/show_in_turn.h"

namespace game {

// Right after the use the view only redraws; the steam starts with the next
// showing.
void Finch_07_01_Manager::OnActivate() {
  UseRoomManager::OnActivate();
  if (WasItemUsed(useParam)) {
    currentIndex = 0;
    smoke_ = StartSequence(animeSmoke());
  }
}

void Finch_07_01_Manager::OnDeactivate() {
  UseRoomManager::OnDeactivate();
  StopSequence(smoke_);
}

eng::Sequence Finch_07_01_Manager::animeSmoke() {
  co_await ShowInTurn(smokes, {SMOKE_FIRST_WAIT, SMOKE_INTERVAL, SMOKE_REST, true}, &currentIndex);
}

ESCAPE_COMPONENT(Finch_07_01_Manager);

}  // namespace game
