/*
 * Two item uses, the stick and then the rope, share one OnAnimeEnd with the tap animation. A
 * successful rope use sets moveAfterAnime through the UsedItem override, so its animation ends in
 * destRoom; the others end in a redraw.
 */
#include "game/stages/egret/egret_09_02_manager.h"

#include "game/rooms/room_manager.h"
#include "game/rooms/tap_sound.h"

namespace game {

void Egret_09_02_Manager::OnActivate() {
  // A rope use leaves this set on the way out; uncleared, a mere tap on a later visit would end in
  // destRoom too.
  moveAfterAnime = false;
  BaseRoomManager::OnActivate();
  AddClickHandler(useStickParam.UseButton.Get(), &Egret_09_02_Manager::UseStick);
  AddClickHandler(useRopeParam.UseButton.Get(), &Egret_09_02_Manager::UseRope);
  AddClickHandler(animeButton.Get(), &Egret_09_02_Manager::TapAnime);
}

void Egret_09_02_Manager::OnDeactivate() {
  RemoveClickHandler(useStickParam.UseButton.Get(), &Egret_09_02_Manager::UseStick);
  RemoveClickHandler(useRopeParam.UseButton.Get(), &Egret_09_02_Manager::UseRope);
  RemoveClickHandler(animeButton.Get(), &Egret_09_02_Manager::TapAnime);
}

void Egret_09_02_Manager::UseStick(EventButton* eventButton) { ClickUseButton(useStickParam, eventButton); }

void Egret_09_02_Manager::UseRope(EventButton* eventButton) { ClickUseButton(useRopeParam, eventButton); }

// Only a rope use that succeeds leads down, and it knows so before its
// animation starts; a tap without the rope changes nothing.
bool Egret_09_02_Manager::UsedItem(const UseParameter& param) {
  const bool used = BaseRoomManager::UsedItem(param);
  // The address tells the rope from the stick, so the caller must pass the member itself, not a
  // copy.
  if (used && &param == &useRopeParam) moveAfterAnime = true;
  return used;
}

void Egret_09_02_Manager::TapAnime(EventButton* eventButton) {
  PlayTapSound(eventButton);
  StartSequence(DoAnimation(animeParam));
}

void Egret_09_02_Manager::OnAnimeEnd() {
  if (moveAfterAnime) {
    if (Room* room = destRoom.Get()) RoomManager::Instance().MoveRoom(room);
    return;
  }
  UpdateScreen();
}

void Egret_09_02_Manager::UpdateScreen() {
  const bool stick = WasItemUsed(useStickParam);
  const bool rope = WasItemUsed(useRopeParam);
  SetRoomSprite(rope ? useRopeParam.AfterSprite : stick ? useStickParam.AfterSprite : useStickParam.BeforeSprite);
  SetShown(useStickParam.UseButton, !stick);
  // The rope has to wait for the stick: with the stick used and the rope not, this is the one use
  // button left.
  SetShown(useRopeParam.UseButton, stick && !rope);
}

ESCAPE_COMPONENT(Egret_09_02_Manager);

}  // namespace game
