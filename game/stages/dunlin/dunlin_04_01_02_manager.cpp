#include "game/stages/dunlin/dunlin_04_01_02_manager.h"

#include "game/rooms/show_in_turn.h"

namespace game {

// Right after the use the view only redraws; the smoke starts with the next
// showing.
void Dunlin_04_01_02_Manager::OnActivate() {
  UseRoomManager::OnActivate();
  if (WasItemUsed(useParam)) {
    currentIndex = 0;
    smoke_ = StartSequence(animeSmoke());
  }
}

void Dunlin_04_01_02_Manager::OnDeactivate() {
  UseRoomManager::OnDeactivate();
  StopSequence(smoke_);
}

eng::Sequence Dunlin_04_01_02_Manager::animeSmoke() {
  co_await ShowInTurn(smokes, {SMOKE_FIRST_WAIT, SMOKE_INTERVAL, SMOKE_REST, true}, &currentIndex);
}

ESCAPE_COMPONENT(Dunlin_04_01_02_Manager);

}  // namespace game
