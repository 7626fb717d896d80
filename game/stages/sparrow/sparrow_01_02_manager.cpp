/*
 * Shows one of five pictures according to which of four buttons was tapped last. TapAnime turns
 * the button into an index, keeps it in currentIndex and has UpdateScreen draw that picture.
 */
#include "game/stages/sparrow/sparrow_01_02_manager.h"

#include "game/rooms/tap_sound.h"

namespace game {

void Sparrow_01_02_Manager::OnActivate() {
  // Reset before the base class activates, so that anything drawn from there on starts from
  // picture 0 and not from the cup left open last time.
  currentIndex = 0;
  BaseRoomManager::OnActivate();
  AddClickHandler(glass1Button.Get(), &Sparrow_01_02_Manager::TapAnime);
  AddClickHandler(glass2Button.Get(), &Sparrow_01_02_Manager::TapAnime);
  AddClickHandler(glass3Button.Get(), &Sparrow_01_02_Manager::TapAnime);
  AddClickHandler(glass4Button.Get(), &Sparrow_01_02_Manager::TapAnime);
}

void Sparrow_01_02_Manager::OnDeactivate() {
  RemoveClickHandler(glass1Button.Get(), &Sparrow_01_02_Manager::TapAnime);
  RemoveClickHandler(glass2Button.Get(), &Sparrow_01_02_Manager::TapAnime);
  RemoveClickHandler(glass3Button.Get(), &Sparrow_01_02_Manager::TapAnime);
  RemoveClickHandler(glass4Button.Get(), &Sparrow_01_02_Manager::TapAnime);
}

void Sparrow_01_02_Manager::TapAnime(EventButton* eventButton) {
  PlayTapSound(eventButton);
  int k = 0;
  if (eventButton == glass1Button.Get())
    k = 1;
  else if (eventButton == glass2Button.Get())
    k = 2;
  else if (eventButton == glass3Button.Get())
    k = 3;
  else if (eventButton == glass4Button.Get())
    k = 4;
  // Tapping the open cup closes it: with currentIndex 2, a tap on cup 2 gives 0, while a tap on
  // cup 3 goes straight to 3.
  currentIndex = k == currentIndex ? 0 : k;
  UpdateScreen();
}

void Sparrow_01_02_Manager::UpdateScreen() {
  // With too short a list the old picture stays up instead of the index running past the end.
  if (currentIndex >= 0 && currentIndex < static_cast<int>(defaultSprite.size()))
    SetRoomSprite(defaultSprite[currentIndex]);
}

std::string Sparrow_01_02_Manager::Validate() const {
  if (defaultSprite.size() != 5) return "defaultSprite must hold five pictures: the tray and one per cup";
  return {};
}

ESCAPE_COMPONENT(Sparrow_01_02_Manager);

}  // namespace game
