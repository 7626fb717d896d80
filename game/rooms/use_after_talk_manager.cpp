/*
 * Puts a talk step in front of the plain use. Tapping talkButton saves talkFlag and redraws, which
 * swaps that button for the balloon and the use button; once the item is used, those two go as
 * well.
 */
#include "game/rooms/use_after_talk_manager.h"

#include "game/core/data_manager.h"
#include "game/rooms/tap_sound.h"

namespace game {

void UseAfterTalkManager::OnActivate() {
  UseRoomManager::OnActivate();
  AddClickHandler(talkButton.Get(), &UseAfterTalkManager::Talk);
}

void UseAfterTalkManager::OnDeactivate() {
  UseRoomManager::OnDeactivate();
  RemoveClickHandler(talkButton.Get(), &UseAfterTalkManager::Talk);
}

std::string UseAfterTalkManager::Validate() const {
  if (!talkButton) return "talkButton is required";
  if (!balloon) return "balloon is required";
  if (!useParam.UseButton) return "useParam.UseButton is required";
  // The base check runs last, so a missing part of the talk step is reported first.
  return UseRoomManager::Validate();
}

void UseAfterTalkManager::Talk(EventButton* eventButton) {
  PlayTapSound(eventButton);
  // Saved before the redraw, which reads the flag back to decide what to show.
  DataManager::Instance().SaveFlagStatus(talkFlag, LogicStatus::Clear);
  UpdateScreen();
}

// Takes the balloon away as the animation starts, without waiting for the next redraw.
void UseAfterTalkManager::OnAnimeStart() { SetShown(balloon, false); }

void UseAfterTalkManager::UpdateScreen() {
  UseRoomManager::UpdateScreen();
  const bool talked = DataManager::Instance().IsClearFlag(talkFlag);
  const bool used = WasItemUsed(useParam);
  SetShown(talkButton, !talked);
  SetShown(balloon, talked && !used);
  // Replaces the use button's visibility set by the plain use redraw: the
  // item can only be given after talking.
  SetShown(useParam.UseButton, talked && !used);
}

ESCAPE_COMPONENT(UseAfterTalkManager);

}  // namespace game
