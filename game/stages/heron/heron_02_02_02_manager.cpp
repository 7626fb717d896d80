/*
 * Cycles the room's picture through plateImages, one step for each tap, with index as the only
 * state.
 */
#include "game/stages/heron/heron_02_02_02_manager.h"

#include "game/rooms/tap_sound.h"

namespace game {

std::string Heron_02_02_02_Manager::Validate() const {
  if (plateImages.empty()) return "plateImages needs at least one picture";
  return BaseRoomManager::Validate();
}

void Heron_02_02_02_Manager::OnActivate() {
  // Reset before UpdateScreen, which draws from index.
  index = 0;
  AddClickHandler(plateButton.Get(), &Heron_02_02_02_Manager::TapPlate);
  UpdateScreen();
}

void Heron_02_02_02_Manager::OnDeactivate() {
  RemoveClickHandler(plateButton.Get(), &Heron_02_02_02_Manager::TapPlate);
}

void Heron_02_02_02_Manager::TapPlate(EventButton* eventButton) {
  PlayTapSound(eventButton);
  // With three pictures index goes 0, 1, 2, and the next tap makes 3, which wraps to 0.
  if (++index >= static_cast<int>(plateImages.size())) index = 0;
  UpdateScreen();
}

void Heron_02_02_02_Manager::UpdateScreen() {
  if (index >= 0 && index < static_cast<int>(plateImages.size())) SetRoomSprite(plateImages[index]);
}

ESCAPE_COMPONENT(Heron_02_02_02_Manager);

}  // namespace game
