/*
 * Adds a replayable animation to the library's pick-up view. Its button is wired at each showing
 * and unwired on leaving, but is visible only once both horses are used; playing it saves nothing.
 */
#include "game/stages/finch/finch_03_01_manager.h"

#include "game/core/data_manager.h"
#include "game/rooms/tap_sound.h"
#include "game/stages/finch/finch_ids.h"

namespace game {

using namespace finch;

void Finch_03_01_Manager::OnActivate() {
  GetRoomManager::OnActivate();
  AddClickHandler(animeButton.Get(), &Finch_03_01_Manager::AnimeToy);
}

void Finch_03_01_Manager::OnDeactivate() {
  GetRoomManager::OnDeactivate();
  RemoveClickHandler(animeButton.Get(), &Finch_03_01_Manager::AnimeToy);
}

void Finch_03_01_Manager::AnimeToy(EventButton* eventButton) {
  PlayTapSound(eventButton);
  StartSequence(DoAnimation(animeToy));
}

void Finch_03_01_Manager::UpdateScreen() {
  GetRoomManager::UpdateScreen();
  const DataManager& data = DataManager::Instance();
  const bool whole = data.UsedItem(kBrassHorse) && data.UsedItem(kLilacHorse);
  SetShown(animeButton, whole);
  // Comes after the base redraw, so these settings replace whatever it chose for the sprite and
  // afterInputUI.
  if (whole) {
    SetShown(afterInputUI, false);
    SetRoomSprite(after2Sprite);
  }
}

ESCAPE_COMPONENT(Finch_03_01_Manager);

}  // namespace game
