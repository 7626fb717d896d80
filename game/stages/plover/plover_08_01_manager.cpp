/*
 * Runs an exchange in three steps: talk, give the first item, give the second. Talk saves flag 12,
 * and each give goes through ClickUseButton with its own parameter; UpdateScreen reads the flag
 * and the two uses to decide which picture, balloon and button are up. No member holds the step,
 * so a new showing works it out again from that state.
 */
#include "game/stages/plover/plover_08_01_manager.h"

#include "game/core/data_manager.h"
#include "game/rooms/tap_sound.h"

namespace game {

namespace {
constexpr LogicFlags kTalked = Flag(12);
}

// Reports the first problem found; the base's checks run only when all five handles are set.
std::string Plover_08_01_Manager::Validate() const {
  if (!balloon1 || !balloon2) return "balloon1 and balloon2 are required";
  if (!talkButton) return "talkButton is required";
  if (!useParam1.UseButton || !useParam2.UseButton) return "useParam1.UseButton and useParam2.UseButton are required";
  return BaseRoomManager::Validate();
}

void Plover_08_01_Manager::OnActivate() {
  AddClickHandler(talkButton.Get(), &Plover_08_01_Manager::Talk);
  AddClickHandler(useParam1.UseButton.Get(), &Plover_08_01_Manager::UseItem1);
  AddClickHandler(useParam2.UseButton.Get(), &Plover_08_01_Manager::UseItem2);
  // The base OnActivate is not called, so the first drawing is done here.
  UpdateScreen();
}

void Plover_08_01_Manager::OnDeactivate() {
  RemoveClickHandler(talkButton.Get(), &Plover_08_01_Manager::Talk);
  RemoveClickHandler(useParam1.UseButton.Get(), &Plover_08_01_Manager::UseItem1);
  RemoveClickHandler(useParam2.UseButton.Get(), &Plover_08_01_Manager::UseItem2);
}

void Plover_08_01_Manager::Talk(EventButton* eventButton) {
  PlayTapSound(eventButton);
  // Saved before the redraw, which reads it to hide talkButton and bring up balloon1.
  DataManager::Instance().SaveFlagStatus(kTalked, LogicStatus::Clear);
  UpdateScreen();
}

void Plover_08_01_Manager::UseItem1(EventButton* eventButton) { ClickUseButton(useParam1, eventButton); }

void Plover_08_01_Manager::UseItem2(EventButton* eventButton) { ClickUseButton(useParam2, eventButton); }

void Plover_08_01_Manager::OnAnimeStart() {
  SetShown(balloon1, false);
  SetShown(balloon2, false);
}

// A use button lies under its balloon and shows with it: nothing can be
// given before she has been talked to, and the second thing only after the
// first.
void Plover_08_01_Manager::UpdateScreen() {
  const bool talked = DataManager::Instance().IsClearFlag(kTalked);
  const bool used1 = WasItemUsed(useParam1);
  const bool used2 = WasItemUsed(useParam2);
  if (used2)
    SetRoomSprite(useParam2.AfterSprite);
  else if (used1)
    SetRoomSprite(useParam1.AfterSprite);
  else
    SetRoomSprite(useParam1.BeforeSprite);
  // After the talk balloon1 is up; using the first item swaps it for balloon2, and using the
  // second leaves neither.
  SetShown(balloon1, talked && !used1);
  SetShown(useParam1.UseButton, talked && !used1);
  SetShown(balloon2, used1 && !used2);
  SetShown(useParam2.UseButton, used1 && !used2);
  SetShown(talkButton, !talked);
}

ESCAPE_COMPONENT(Plover_08_01_Manager);

}  // namespace game
