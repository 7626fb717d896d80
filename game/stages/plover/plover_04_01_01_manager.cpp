/*
 * Runs a view in two stages: an item is used on it, then, once flag 6 is at Clear, a slide button
 * plays frames and moves to destRoom. Both animations end in the same OnAnimeEnd, so each click
 * handler sets moveAfterAnime before starting its own, to choose between a redraw and the move.
 */
#include "game/stages/plover/plover_04_01_01_manager.h"

#include "game/core/data_manager.h"
#include "game/rooms/room_manager.h"
#include "game/rooms/tap_sound.h"

namespace game {

namespace {
constexpr LogicFlags kLatchOpen = Flag(6);
constexpr LogicFlags kSlidOnce = Flag(7);
}  // namespace

void Plover_04_01_01_Manager::OnActivate() {
  // A slide leaves this true when it moves away, so it is reset for the next showing.
  moveAfterAnime = false;
  BaseRoomManager::OnActivate();
  AddClickHandler(useParam.UseButton.Get(), &Plover_04_01_01_Manager::UseItem);
  AddClickHandler(slideButton.Get(), &Plover_04_01_01_Manager::AnimeSlide);
}

void Plover_04_01_01_Manager::OnDeactivate() {
  RemoveClickHandler(useParam.UseButton.Get(), &Plover_04_01_01_Manager::UseItem);
  RemoveClickHandler(slideButton.Get(), &Plover_04_01_01_Manager::AnimeSlide);
}

void Plover_04_01_01_Manager::UseItem(EventButton* eventButton) {
  moveAfterAnime = false;
  ClickUseButton(useParam, eventButton);
}

void Plover_04_01_01_Manager::AnimeSlide(EventButton* eventButton) {
  moveAfterAnime = true;
  PlayTapSound(eventButton);
  // Flag 7 is still unset on the first slide, which plays animeSlide1; later ones play
  // animeSlide2.
  StartSequence(DoAnimation(DataManager::Instance().IsClearFlag(kSlidOnce) ? animeSlide2 : animeSlide1));
}

// The first slide is marked only once its frames have ended (the UI is
// blocked meanwhile), so a slide cut short plays the stiff door again.
void Plover_04_01_01_Manager::OnAnimeEnd() {
  if (!moveAfterAnime) {
    UpdateScreen();
    return;
  }
  DataManager& data = DataManager::Instance();
  if (!data.IsClearFlag(kSlidOnce)) data.SaveFlagStatus(kSlidOnce, LogicStatus::Clear);
  if (Room* room = destRoom.Get()) RoomManager::Instance().MoveRoom(room);
}

void Plover_04_01_01_Manager::UpdateScreen() {
  const bool latchOpen = DataManager::Instance().IsClearFlag(kLatchOpen);
  const bool used = WasItemUsed(useParam);
  // Flag 6 outranks the use. zoomArea shows only between the two steps: item used, flag 6 not yet
  // at Clear.
  if (latchOpen)
    SetRoomSprite(after2Sprite);
  else
    SetRoomSprite(used ? useParam.AfterSprite : useParam.BeforeSprite);
  SetShown(useParam.UseButton, !used);
  SetShown(zoomArea, used && !latchOpen);
  SetShown(slideButton, latchOpen);
}

ESCAPE_COMPONENT(Plover_04_01_01_Manager);

}  // namespace game
