/*
 * Adds a handle to the library's use-an-item view: its button appears once the item of useParam is
 * used, and each tap replays animeToyList.
 */
#include "game/stages/finch/finch_05_03_01_manager.h"

#include "game/rooms/tap_sound.h"

namespace game {

void Finch_05_03_01_Manager::OnActivate() {
  UseRoomManager::OnActivate();
  // Wired even while the button is hidden, so the redraw after the use only has to show it.
  AddClickHandler(animeButton.Get(), &Finch_05_03_01_Manager::PullLever);
}

void Finch_05_03_01_Manager::OnDeactivate() {
  UseRoomManager::OnDeactivate();
  RemoveClickHandler(animeButton.Get(), &Finch_05_03_01_Manager::PullLever);
}

// Nothing is saved: the handle only turns.
void Finch_05_03_01_Manager::PullLever(EventButton* eventButton) {
  PlayTapSound(eventButton);
  StartSequence(DoAnimation(animeToyList));
}

void Finch_05_03_01_Manager::UpdateScreen() {
  UseRoomManager::UpdateScreen();
  SetShown(animeButton, WasItemUsed(useParam));
}

ESCAPE_COMPONENT(Finch_05_03_01_Manager);

}  // namespace game
