/*
 * Takes two items in either order, then offers a third to pick up. Both use buttons lead to
 * UseItem, which plays clearAnime when the second piece goes in and merely redraws after the
 * first. UpdateScreen derives the picture and the buttons from the saved item records.
 */
#include "game/stages/sparrow/sparrow_03_03_manager.h"

#include "game/core/data_manager.h"
#include "game/rooms/tap_sound.h"

namespace game {

void Sparrow_03_03_Manager::OnActivate() {
  BaseRoomManager::OnActivate();
  AddClickHandler(usePuzzle1Param.UseButton.Get(), &Sparrow_03_03_Manager::UseItem1);
  AddClickHandler(usePuzzle2Param.UseButton.Get(), &Sparrow_03_03_Manager::UseItem2);
  AddClickHandler(getParam.GetButton.Get(), &Sparrow_03_03_Manager::GetItem);
}

void Sparrow_03_03_Manager::OnDeactivate() {
  RemoveClickHandler(usePuzzle1Param.UseButton.Get(), &Sparrow_03_03_Manager::UseItem1);
  RemoveClickHandler(usePuzzle2Param.UseButton.Get(), &Sparrow_03_03_Manager::UseItem2);
  RemoveClickHandler(getParam.GetButton.Get(), &Sparrow_03_03_Manager::GetItem);
}

void Sparrow_03_03_Manager::UseItem1(EventButton* eventButton) { UseItem(usePuzzle1Param, eventButton); }
void Sparrow_03_03_Manager::UseItem2(EventButton* eventButton) { UseItem(usePuzzle2Param, eventButton); }
void Sparrow_03_03_Manager::GetItem(EventButton* eventButton) { ClickGetButton(getParam, eventButton); }

void Sparrow_03_03_Manager::UseItem(const UseParameter& param, EventButton* eventButton) {
  // Nothing sounds or changes unless the item was really used.
  if (!UsedItem(param)) return;
  PlayTapSound(eventButton);
  // Asked after UsedItem, so the piece just fitted counts: if piece 2 goes in first, only the
  // redraw runs, and piece 1 then starts clearAnime.
  if (WasItemUsed(usePuzzle1Param) && WasItemUsed(usePuzzle2Param))
    StartSequence(DoAnimation(clearAnime));
  else
    UpdateScreen();
}

void Sparrow_03_03_Manager::UpdateScreen() {
  const bool a = WasItemUsed(usePuzzle1Param);
  const bool b = WasItemUsed(usePuzzle2Param);
  const bool got = DataManager::Instance().GotItem(getParam.ItemType);
  // Tested first because both pieces still count as used after the prize is taken.
  if (got)
    SetRoomSprite(offSprite);
  else if (a && b)
    SetRoomSprite(onSprite);
  else if (a)
    SetRoomSprite(puzzle1Sprite);
  else if (b)
    SetRoomSprite(puzzle2Sprite);
  else
    SetRoomSprite(noneSprite);
  SetShown(getParam.GetButton, a && b && !got);
  SetShown(usePuzzle1Param.UseButton, !a);
  SetShown(usePuzzle2Param.UseButton, !b);
}

ESCAPE_COMPONENT(Sparrow_03_03_Manager);

}  // namespace game
