/*
 * Puts an opening step before the inherited pickup. The open button sets isOpen and plays
 * openAnimeParam, and the redraw at its end brings up the get button if the item was not got yet.
 */
#include "game/rooms/get_after_open_room_manager.h"

#include "game/core/data_manager.h"
#include "game/core/sound_manager.h"

namespace game {

void GetAfterOpenRoomManager::OnActivate() {
  // Must come before the base call, which redraws at once and would otherwise show the state of
  // the last visit.
  isOpen = false;
  GetRoomManager::OnActivate();
  AddClickHandler(openButton.Get(), &GetAfterOpenRoomManager::OpenAnime);
}

void GetAfterOpenRoomManager::OnDeactivate() {
  GetRoomManager::OnDeactivate();
  RemoveClickHandler(openButton.Get(), &GetAfterOpenRoomManager::OpenAnime);
}

std::string GetAfterOpenRoomManager::Validate() const {
  if (!openButton) return "openButton is required";
  return GetRoomManager::Validate();
}

void GetAfterOpenRoomManager::OpenAnime(EventButton* eventButton) {
  SoundManager::Play(eventButton ? eventButton->ClickSound() : std::string());
  // Set before the animation starts, because the redraw at its end reads it.
  isOpen = true;
  StartSequence(DoAnimation(openAnimeParam));
}

void GetAfterOpenRoomManager::UpdateScreen() {
  const bool got = DataManager::Instance().GotItem(getParam.ItemType);
  // The closed picture comes first even when the item was already got.
  if (!isOpen)
    SetRoomSprite(defaultSprite);
  else
    SetRoomSprite(got ? getParam.AfterSprite : getParam.BeforeSprite);
  SetShown(openButton, !isOpen);
  SetShown(getParam.GetButton, isOpen && !got);
}

ESCAPE_COMPONENT(GetAfterOpenRoomManager);

}  // namespace game
