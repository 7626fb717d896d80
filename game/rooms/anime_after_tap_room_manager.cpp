/*
 * Plays the animeParam frames when animeButton is tapped. The tap handler is attached on
 * activation and detached on deactivation, so taps count only while the room is active.
 */
#include "game/rooms/anime_after_tap_room_manager.h"

#include "game/rooms/tap_sound.h"

namespace game {

void AnimeAfterTapRoomManager::OnActivate() {
  BaseRoomManager::OnActivate();
  AddClickHandler(animeButton.Get(), &AnimeAfterTapRoomManager::TapAnime);
}

void AnimeAfterTapRoomManager::OnDeactivate() {
  // Must name the same button and method as OnActivate.
  RemoveClickHandler(animeButton.Get(), &AnimeAfterTapRoomManager::TapAnime);
}

void AnimeAfterTapRoomManager::UpdateScreen() { SetRoomSprite(defaultSprite); }

void AnimeAfterTapRoomManager::TapAnime(EventButton* eventButton) {
  PlayTapSound(eventButton);
  StartSequence(DoAnimation(animeParam));
}

ESCAPE_COMPONENT(AnimeAfterTapRoomManager);

}  // namespace game
