/*
 * Plays an opening until its flag is saved, then takes four items in a fixed order. OnActivate
 * either draws the room or starts the opening, and hooks up the four use buttons in both cases.
 * OnAnimeStart clears the balloons away; OnAnimeEnd redraws, which brings back the one now due.
 * UpdateScreen works everything out from which items were used, so the object itself holds no
 * progress.
 */
#include "game/stages/sparrow/sparrow_01_01_manager.h"

#include "game/core/data_manager.h"
#include "game/rooms/escape_game_utils.h"

namespace game {

namespace {
constexpr LogicFlags kOpeningSeen = Flag(1);
}

AnimeParameterList Sparrow_01_01_Manager::CreateOpeningAnime() const {
  return EscapeGameUtils::CreateAnimeParam(openingSprite);
}

void Sparrow_01_01_Manager::OnActivate() {
  if (DataManager::Instance().IsClearFlag(kOpeningSeen))
    UpdateScreen();
  else
    StartSequence(DoAnimation(CreateOpeningAnime()));
  AddClickHandler(useParam1.UseButton.Get(), &Sparrow_01_01_Manager::UseItem1);
  AddClickHandler(useParam2.UseButton.Get(), &Sparrow_01_01_Manager::UseItem2);
  AddClickHandler(useParam3.UseButton.Get(), &Sparrow_01_01_Manager::UseItem3);
  AddClickHandler(useParam4.UseButton.Get(), &Sparrow_01_01_Manager::UseItem4);
}

void Sparrow_01_01_Manager::OnDeactivate() {
  RemoveClickHandler(useParam1.UseButton.Get(), &Sparrow_01_01_Manager::UseItem1);
  RemoveClickHandler(useParam2.UseButton.Get(), &Sparrow_01_01_Manager::UseItem2);
  RemoveClickHandler(useParam3.UseButton.Get(), &Sparrow_01_01_Manager::UseItem3);
  RemoveClickHandler(useParam4.UseButton.Get(), &Sparrow_01_01_Manager::UseItem4);
}

void Sparrow_01_01_Manager::UseItem1(EventButton* eventButton) { ClickUseButton(useParam1, eventButton); }
void Sparrow_01_01_Manager::UseItem2(EventButton* eventButton) { ClickUseButton(useParam2, eventButton); }
void Sparrow_01_01_Manager::UseItem3(EventButton* eventButton) { ClickUseButton(useParam3, eventButton); }
void Sparrow_01_01_Manager::UseItem4(EventButton* eventButton) { ClickUseButton(useParam4, eventButton); }

void Sparrow_01_01_Manager::OnAnimeStart() {
  SetShown(balloon1, false);
  SetShown(balloon2, false);
  SetShown(balloon3, false);
  SetShown(balloon4, false);
  // Only the opening has words; a gift plays without them.
  SetShown(openingCaption, !DataManager::Instance().IsClearFlag(kOpeningSeen));
}

// The flag is saved only once the opening has played to its end, so an
// opening cut short plays again.
void Sparrow_01_01_Manager::OnAnimeEnd() {
  DataManager& data = DataManager::Instance();
  // Gift animations end here too; by then the flag is already Clear, so it is not saved again.
  if (!data.IsClearFlag(kOpeningSeen)) data.SaveFlagStatus(kOpeningSeen, LogicStatus::Clear);
  UpdateScreen();
}

void Sparrow_01_01_Manager::UpdateScreen() {
  const bool a = WasItemUsed(useParam1);
  const bool b = WasItemUsed(useParam2);
  const bool c = WasItemUsed(useParam3);
  const bool d = WasItemUsed(useParam4);
  // The latest gift is tested first because the earlier ones still count as used. With a and b
  // true and c and d false, the room shows useParam2.AfterSprite.
  if (d)
    SetRoomSprite(useParam4.AfterSprite);
  else if (c)
    SetRoomSprite(useParam3.AfterSprite);
  else if (b)
    SetRoomSprite(useParam2.AfterSprite);
  else if (a)
    SetRoomSprite(useParam1.AfterSprite);
  else
    SetRoomSprite(useParam1.BeforeSprite);
  // Each later button and balloon waits for the gift before it and goes once its own is given, so
  // with a and b true only the third pair shows, and after the fourth gift none does.
  SetShown(useParam1.UseButton, !a);
  SetShown(balloon1, !a);
  SetShown(useParam2.UseButton, a && !b);
  SetShown(balloon2, a && !b);
  SetShown(useParam3.UseButton, b && !c);
  SetShown(balloon3, b && !c);
  SetShown(useParam4.UseButton, c && !d);
  SetShown(balloon4, c && !d);
  SetShown(openingCaption, false);
}

ESCAPE_COMPONENT(Sparrow_01_01_Manager);

}  // namespace game
