/*
 * Draws the niche from three facts: the unsaved isOpen, and whether the nail and match parameters'
 * items have been used. UpdateScreen derives the sprite, the buttons and the bat loop from them on
 * each call, so a handler need only change the state and redraw. loop_ is started there and
 * stopped in OnDeactivate, so it lasts no longer than one showing.
 */
#include "game/stages/heron/heron_04_02_manager.h"

#include "game/rooms/anime_room_manager.h"
#include "game/rooms/frame_loop.h"
#include "game/rooms/tap_sound.h"

namespace game {

std::string Heron_04_02_Manager::Validate() const {
  if (std::string error = AnimeRoomManager::ValidateEndlessFrames(animeFlyBat, "animeFlyBat"); !error.empty())
    return error;
  return BaseRoomManager::Validate();
}

void Heron_04_02_Manager::OnActivate() {
  // Reset before the base activation, so whatever that draws starts with the cover down.
  isOpen = false;
  BaseRoomManager::OnActivate();
  AddClickHandler(upButton.Get(), &Heron_04_02_Manager::UpCover);
  AddClickHandler(useNailParam.UseButton.Get(), &Heron_04_02_Manager::UseNail);
  AddClickHandler(useMatchParam.UseButton.Get(), &Heron_04_02_Manager::UseMatch);
}

void Heron_04_02_Manager::OnDeactivate() {
  RemoveClickHandler(upButton.Get(), &Heron_04_02_Manager::UpCover);
  RemoveClickHandler(useNailParam.UseButton.Get(), &Heron_04_02_Manager::UseNail);
  RemoveClickHandler(useMatchParam.UseButton.Get(), &Heron_04_02_Manager::UseMatch);
  StopSequence(loop_);
}

void Heron_04_02_Manager::UpCover(EventButton* eventButton) {
  PlayTapSound(eventButton);
  isOpen = true;
  UpdateScreen();
}

void Heron_04_02_Manager::UseNail(EventButton* eventButton) { ClickUseButton(useNailParam, eventButton); }

void Heron_04_02_Manager::UseMatch(EventButton* eventButton) { ClickUseButton(useMatchParam, eventButton); }

void Heron_04_02_Manager::UpdateScreen() {
  const bool nailed = WasItemUsed(useNailParam);
  const bool lit = WasItemUsed(useMatchParam);
  // Tested before isOpen, which is false again on a later visit, when the lit niche must still
  // show.
  if (lit)
    SetRoomSprite(afterSprite);
  else if (isOpen)
    SetRoomSprite(nailed ? useNailParam.AfterSprite : useNailParam.BeforeSprite);
  else
    SetRoomSprite(beforeSprite);
  // At most one of the three buttons shows. On a return visit with the nail used but not the
  // match, isOpen is false, so upButton comes first and the match button follows once the cover is
  // lifted.
  SetShown(upButton, !isOpen && !lit);
  SetShown(useNailParam.UseButton, isOpen && !nailed);
  SetShown(useMatchParam.UseButton, isOpen && nailed && !lit);
  // One loop per showing: a second redraw while shown leaves it running
  // rather than starting another over it.
  if (lit && !loop_.IsRunning()) loop_ = StartSequence(animeBat());
}

eng::Sequence Heron_04_02_Manager::animeBat() { return FrameLoop(RoomImage(), animeFlyBat, false); }

ESCAPE_COMPONENT(Heron_04_02_Manager);

}  // namespace game
