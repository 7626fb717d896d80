/*
 * Adds a replay button to a room that already handles the use of an item. Its handler is added
 * after the base activates and taken off on leaving.
 */
#include "game/stages/lark/lark_05_03_01_manager.h"

#include "game/rooms/tap_sound.h"

namespace game {

void Lark_05_03_01_Manager::OnActivate() {
  UseRoomManager::OnActivate();
  AddClickHandler(animeButton.Get(), &Lark_05_03_01_Manager::TrunHandle);
}

void Lark_05_03_01_Manager::OnDeactivate() {
  UseRoomManager::OnDeactivate();
  RemoveClickHandler(animeButton.Get(), &Lark_05_03_01_Manager::TrunHandle);
}

// The tune replayed; nothing is saved.
void Lark_05_03_01_Manager::TrunHandle(EventButton* eventButton) {
  PlayTapSound(eventButton);
  // Shares the base's own list, so there is no second one to keep in step.
  StartSequence(DoAnimation(useParam.AnimeParamList));
}

ESCAPE_COMPONENT(Lark_05_03_01_Manager);

}  // namespace game
