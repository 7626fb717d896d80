/*
 * Switches the room between two looks by one saved flag, kLampUncovered. The tap saves the flag
 * and starts the animation; UpdateScreen picks the picture and shows either the button or
 * logicArea.
 */
#include "game/stages/dunlin/dunlin_09_manager.h"

#include "game/core/data_manager.h"
#include "game/rooms/tap_sound.h"
#include "game/stages/dunlin/dunlin_ids.h"

namespace game {

using namespace dunlin;

void Dunlin_09_Manager::OnActivate() {
  BaseRoomManager::OnActivate();
  AddClickHandler(animeButton.Get(), &Dunlin_09_Manager::TapAnime);
}

void Dunlin_09_Manager::OnDeactivate() { RemoveClickHandler(animeButton.Get(), &Dunlin_09_Manager::TapAnime); }

void Dunlin_09_Manager::TapAnime(EventButton* eventButton) {
  // Saved before the animation starts, so a stop halfway through still finds the lamp uncovered on
  // the next visit.
  DataManager::Instance().SaveFlagStatus(kLampUncovered, LogicStatus::Clear);
  PlayTapSound(eventButton);
  StartSequence(DoAnimation(animeParam));
}

void Dunlin_09_Manager::UpdateScreen() {
  const bool uncovered = DataManager::Instance().IsClearFlag(kLampUncovered);
  SetRoomSprite(uncovered ? afterSprite : beforeSprite);
  SetShown(animeButton, !uncovered);
  SetShown(logicArea, uncovered);
}

ESCAPE_COMPONENT(Dunlin_09_Manager);

}  // namespace game
