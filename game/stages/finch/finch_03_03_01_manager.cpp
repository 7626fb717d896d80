/*
 * Steps through a list of pictures, one per tap, from an index put back to 0 at each showing.
 */
#include "game/stages/finch/finch_03_03_01_manager.h"

#include "game/rooms/tap_sound.h"

namespace game {

void Finch_03_03_01_Manager::OnActivate() {
  index = 0;
  AddClickHandler(toyButton.Get(), &Finch_03_03_01_Manager::TapToy);
  UpdateScreen();
}

void Finch_03_03_01_Manager::OnDeactivate() { RemoveClickHandler(toyButton.Get(), &Finch_03_03_01_Manager::TapToy); }

void Finch_03_03_01_Manager::TapToy(EventButton* eventButton) {
  PlayTapSound(eventButton);
  ++index;
  // Wraps past the last card: three images give 0, 1, 2, then 0.
  if (index >= static_cast<int>(toyImages.size())) index = 0;
  UpdateScreen();
}

void Finch_03_03_01_Manager::UpdateScreen() {
  // An empty list fails this test at index 0, so no sprite is set.
  if (index >= 0 && index < static_cast<int>(toyImages.size())) SetRoomSprite(toyImages[index]);
}

ESCAPE_COMPONENT(Finch_03_03_01_Manager);

}  // namespace game
