/*
 * Runs the box's four steps from used and taken items alone, keeping no progress of its own. Each
 * click goes to the base class's use or get handling, and UpdateScreen works out the current step
 * from the data, so a later visit resumes where the last one stopped. OnDeactivate removes the
 * same four handlers that OnActivate added.
 */
#include "game/stages/heron/heron_05_02_manager.h"

#include "game/core/data_manager.h"

namespace game {

void Heron_05_02_Manager::OnActivate() {
  BaseRoomManager::OnActivate();
  AddClickHandler(useHookParam.UseButton.Get(), &Heron_05_02_Manager::UseHook);
  AddClickHandler(getMatchParam.GetButton.Get(), &Heron_05_02_Manager::GetMatch);
  AddClickHandler(useDriverParam.UseButton.Get(), &Heron_05_02_Manager::UseDriver);
  AddClickHandler(getNailParam.GetButton.Get(), &Heron_05_02_Manager::GetNail);
}

void Heron_05_02_Manager::OnDeactivate() {
  RemoveClickHandler(useHookParam.UseButton.Get(), &Heron_05_02_Manager::UseHook);
  RemoveClickHandler(getMatchParam.GetButton.Get(), &Heron_05_02_Manager::GetMatch);
  RemoveClickHandler(useDriverParam.UseButton.Get(), &Heron_05_02_Manager::UseDriver);
  RemoveClickHandler(getNailParam.GetButton.Get(), &Heron_05_02_Manager::GetNail);
}

void Heron_05_02_Manager::UseHook(EventButton* eventButton) { ClickUseButton(useHookParam, eventButton); }
void Heron_05_02_Manager::GetMatch(EventButton* eventButton) { ClickGetButton(getMatchParam, eventButton); }
void Heron_05_02_Manager::UseDriver(EventButton* eventButton) { ClickUseButton(useDriverParam, eventButton); }
void Heron_05_02_Manager::GetNail(EventButton* eventButton) { ClickGetButton(getNailParam, eventButton); }

void Heron_05_02_Manager::UpdateScreen() {
  const DataManager& data = DataManager::Instance();
  const bool hooked = WasItemUsed(useHookParam);
  const bool gotMatch = data.GotItem(getMatchParam.ItemType);
  const bool unscrewed = WasItemUsed(useDriverParam);
  const bool gotNail = data.GotItem(getNailParam.ItemType);
  // Tested from the last step back, since several can be true at once: with the hook used and the
  // match taken, the match's AfterSprite wins over the hook's.
  if (gotNail)
    SetRoomSprite(getNailParam.AfterSprite);
  else if (unscrewed)
    SetRoomSprite(useDriverParam.AfterSprite);
  else if (gotMatch)
    SetRoomSprite(getMatchParam.AfterSprite);
  else if (hooked)
    SetRoomSprite(useHookParam.AfterSprite);
  else
    SetRoomSprite(useHookParam.BeforeSprite);
  // Played in order, one button shows at a time, and none after the nail is taken. With the hook
  // used and the match taken, only the driver's shows, as gotMatch is true and unscrewed false.
  SetShown(useHookParam.UseButton, !hooked);
  SetShown(getMatchParam.GetButton, hooked && !gotMatch);
  SetShown(useDriverParam.UseButton, gotMatch && !unscrewed);
  SetShown(getNailParam.GetButton, unscrewed && !gotNail);
}

ESCAPE_COMPONENT(Heron_05_02_Manager);

}  // namespace game
