/*
 * Taps step through a list of pictures, with the position held in currentIndex and drawn by
 * UpdateScreen.
 */
#include "game/stages/sparrow/sparrow_09_01_02_manager.h"

#include "game/rooms/tap_sound.h"

namespace game {

void Sparrow_09_01_02_Manager::OnActivate() {
  // Reset ahead of the base call, so a redraw made there would already use the first picture.
  currentIndex = 0;
  BaseRoomManager::OnActivate();
  AddClickHandler(animeButton.Get(), &Sparrow_09_01_02_Manager::TapAnime);
}

void Sparrow_09_01_02_Manager::OnDeactivate() {
  RemoveClickHandler(animeButton.Get(), &Sparrow_09_01_02_Manager::TapAnime);
}

void Sparrow_09_01_02_Manager::TapAnime(EventButton* eventButton) {
  PlayTapSound(eventButton);
  ++currentIndex;
  // With three pictures the index goes 0, 1, 2, and the next tap makes 3 and wraps to 0.
  if (currentIndex >= static_cast<int>(dishSprites.size())) currentIndex = 0;
  UpdateScreen();
}

void Sparrow_09_01_02_Manager::UpdateScreen() {
  if (currentIndex < static_cast<int>(dishSprites.size())) SetRoomSprite(dishSprites[currentIndex]);
}

std::string Sparrow_09_01_02_Manager::Validate() const {
  if (dishSprites.empty()) return "dishSprites needs at least one picture";
  return {};
}

ESCAPE_COMPONENT(Sparrow_09_01_02_Manager);

}  // namespace game
