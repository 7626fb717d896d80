#include "game/stages/plover/plover_01_02_01_01_02_01_manager.h"

#include "game/core/data_manager.h"
#include "game/rooms/tap_sound.h"

namespace game {

namespace {
constexpr ItemTypes kMusicBook = Item(16);
constexpr LogicFlags kTunePlayed = Flag(21);
}  // namespace

void Plover_01_02_01_01_02_01_Manager::OnActivate() {
  UseRoomManager::OnActivate();
  AddClickHandler(animeButton.Get(), &Plover_01_02_01_01_02_01_Manager::TapAnime);
}

void Plover_01_02_01_01_02_01_Manager::OnDeactivate() {
  UseRoomManager::OnDeactivate();
  RemoveClickHandler(animeButton.Get(), &Plover_01_02_01_01_02_01_Manager::TapAnime);
}

// The flag is saved before the frames, so leaving the stage while the wheel
// turns keeps the drawer open. Any number of turns.
void Plover_01_02_01_01_02_01_Manager::TapAnime(EventButton* eventButton) {
  PlayTapSound(eventButton);
  DataManager& data = DataManager::Instance();
  if (data.UsedItem(kMusicBook)) {
    data.SaveFlagStatus(kTunePlayed, LogicStatus::Clear);
    StartSequence(DoAnimation(afterAnimeParam));
  } else {
    StartSequence(DoAnimation(beforeAnimeParam));
  }
}

void Plover_01_02_01_01_02_01_Manager::UpdateScreen() {
  UseRoomManager::UpdateScreen();
  SetShown(animeButton, WasItemUsed(useParam));
}

ESCAPE_COMPONENT(Plover_01_02_01_01_02_01_Manager);

}  // namespace game
