#include "game/stages/dunlin/dunlin_07_03_manager.h"

#include "game/rooms/tap_sound.h"

namespace game {

void Dunlin_07_03_Manager::OnActivate() {
  UseRoomManager::OnActivate();
  AddClickHandler(pushButton.Get(), &Dunlin_07_03_Manager::TapAnime);
}

void Dunlin_07_03_Manager::OnDeactivate() {
  UseRoomManager::OnDeactivate();
  RemoveClickHandler(pushButton.Get(), &Dunlin_07_03_Manager::TapAnime);
}

// Nothing is saved: the flashes can be watched again and again.
void Dunlin_07_03_Manager::TapAnime(EventButton* eventButton) {
  PlayTapSound(eventButton);
  StartSequence(DoAnimation(animeLight));
}

ESCAPE_COMPONENT(Dunlin_07_03_Manager);

}  // namespace game
