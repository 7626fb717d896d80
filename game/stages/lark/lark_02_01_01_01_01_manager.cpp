/*
 * Handles a talk and two item uses at the table, with no order forced between them. Talk saves a
 * flag and redraws; the use handlers first choose what is to follow the animation, then pass the
 * click to the base class. OnAnimeStart hides the balloons, and OnAnimeEnd either redraws or moves
 * to destRoom.
 */
#include "game/stages/lark/lark_02_01_01_01_01_manager.h"

#include "game/core/data_manager.h"
#include "game/rooms/room_manager.h"

namespace game {

namespace {
constexpr LogicFlags kTalked = Flag(7);
}

void Lark_02_01_01_01_01_Manager::OnActivate() {
  moveAfterAnime = false;
  AddClickHandler(talkButton.Get(), &Lark_02_01_01_01_01_Manager::Talk);
  AddClickHandler(useParam1.UseButton.Get(), &Lark_02_01_01_01_01_Manager::UseItem1);
  AddClickHandler(useParam2.UseButton.Get(), &Lark_02_01_01_01_01_Manager::UseItem2);
  UpdateScreen();
}

void Lark_02_01_01_01_01_Manager::OnDeactivate() {
  RemoveClickHandler(talkButton.Get(), &Lark_02_01_01_01_01_Manager::Talk);
  RemoveClickHandler(useParam1.UseButton.Get(), &Lark_02_01_01_01_01_Manager::UseItem1);
  RemoveClickHandler(useParam2.UseButton.Get(), &Lark_02_01_01_01_01_Manager::UseItem2);
}

// Silent: the balloons say it.
void Lark_02_01_01_01_01_Manager::Talk(EventButton*) {
  DataManager::Instance().SaveFlagStatus(kTalked, LogicStatus::Clear);
  UpdateScreen();
}

void Lark_02_01_01_01_01_Manager::UseItem1(EventButton* eventButton) {
  moveAfterAnime = false;
  ClickUseButton(useParam1, eventButton);
}

void Lark_02_01_01_01_01_Manager::UseItem2(EventButton* eventButton) {
  // Set before the click is handled, because OnAnimeEnd reads it. UseItem1 clears it, so that the
  // move follows the second item only.
  moveAfterAnime = true;
  ClickUseButton(useParam2, eventButton);
}

void Lark_02_01_01_01_01_Manager::OnAnimeStart() {
  SetShown(balloonL, false);
  SetShown(balloonR, false);
}

void Lark_02_01_01_01_01_Manager::OnAnimeEnd() {
  if (moveAfterAnime)
    RoomManager::Instance().MoveRoom(destRoom.Get());
  else
    UpdateScreen();
}

void Lark_02_01_01_01_01_Manager::UpdateScreen() {
  const bool talked = DataManager::Instance().IsClearFlag(kTalked);
  const bool used1 = WasItemUsed(useParam1);
  const bool used2 = WasItemUsed(useParam2);
  if (used2)
    SetRoomSprite(useParam2.AfterSprite);
  else if (used1)
    SetRoomSprite(useParam1.AfterSprite);
  else
    SetRoomSprite(useParam1.BeforeSprite);
  // Neither use button waits for the talk, which only brings out the balloons. With talked and
  // used1 true and used2 false, balloonL goes, balloonR stays, and the dish area can be zoomed
  // until the second item is used.
  SetShown(zoomDishArea, used1 && !used2);
  SetShown(balloonL, talked && !used1);
  SetShown(balloonR, talked && !used2);
  SetShown(talkButton, !talked);
  SetShown(useParam1.UseButton, !used1);
  SetShown(useParam2.UseButton, !used2);
}

ESCAPE_COMPONENT(Lark_02_01_01_01_01_Manager);

}  // namespace game
