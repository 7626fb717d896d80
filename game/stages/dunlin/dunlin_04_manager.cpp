/*
 * Chains one pick-up and two item uses in a single view. Each tap handler passes its own parameter
 * to a shared helper, and UpdateScreen works out picture and buttons from what has been got and
 * used, so no step counter is kept here.
 */
#include "game/stages/dunlin/dunlin_04_manager.h"

#include "game/core/data_manager.h"

namespace game {

void Dunlin_04_Manager::OnActivate() {
  BaseRoomManager::OnActivate();
  AddClickHandler(getParam.GetButton.Get(), &Dunlin_04_Manager::GetItem);
  AddClickHandler(useWoodParam.UseButton.Get(), &Dunlin_04_Manager::UseWood);
  AddClickHandler(useMatchParam.UseButton.Get(), &Dunlin_04_Manager::UseMatch);
}

void Dunlin_04_Manager::OnDeactivate() {
  // Mirrors OnActivate, so repeated visits don't stack up handlers.
  RemoveClickHandler(getParam.GetButton.Get(), &Dunlin_04_Manager::GetItem);
  RemoveClickHandler(useWoodParam.UseButton.Get(), &Dunlin_04_Manager::UseWood);
  RemoveClickHandler(useMatchParam.UseButton.Get(), &Dunlin_04_Manager::UseMatch);
}

void Dunlin_04_Manager::GetItem(EventButton* eventButton) { ClickGetButton(getParam, eventButton); }
void Dunlin_04_Manager::UseWood(EventButton* eventButton) { ClickUseButton(useWoodParam, eventButton); }
void Dunlin_04_Manager::UseMatch(EventButton* eventButton) { ClickUseButton(useMatchParam, eventButton); }

// One hot spot at a time, in the order of the steps.
void Dunlin_04_Manager::UpdateScreen() {
  const bool got = DataManager::Instance().GotItem(getParam.ItemType);
  const bool wood = WasItemUsed(useWoodParam);
  const bool lit = WasItemUsed(useMatchParam);
  // The latest step is tested first because earlier ones can still hold: got and wood true with
  // lit false gives the wood picture.
  if (lit)
    SetRoomSprite(useMatchParam.AfterSprite);
  else if (wood)
    SetRoomSprite(useWoodParam.AfterSprite);
  else if (got)
    SetRoomSprite(getParam.AfterSprite);
  else
    SetRoomSprite(getParam.BeforeSprite);
  SetShown(getParam.GetButton, !got);
  SetShown(useWoodParam.UseButton, got && !wood);
  SetShown(useMatchParam.UseButton, wood && !lit);
}

ESCAPE_COMPONENT(Dunlin_04_Manager);

}  // namespace game
