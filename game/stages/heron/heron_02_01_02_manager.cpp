/*
 * Takes the room through two steps, a pick-up and then a use, both read from the saved item state
 * at each refresh. UpdateScreen shows at most one of the two buttons, which is what keeps the
 * steps in order.
 */
#include "game/stages/heron/heron_02_01_02_manager.h"

#include "game/core/data_manager.h"

namespace game {

void Heron_02_01_02_Manager::OnActivate() {
  BaseRoomManager::OnActivate();
  AddClickHandler(getParam.GetButton.Get(), &Heron_02_01_02_Manager::GetItem);
  AddClickHandler(useParam.UseButton.Get(), &Heron_02_01_02_Manager::UseItem);
}

void Heron_02_01_02_Manager::OnDeactivate() {
  RemoveClickHandler(getParam.GetButton.Get(), &Heron_02_01_02_Manager::GetItem);
  RemoveClickHandler(useParam.UseButton.Get(), &Heron_02_01_02_Manager::UseItem);
}

void Heron_02_01_02_Manager::GetItem(EventButton* eventButton) { ClickGetButton(getParam, eventButton); }

void Heron_02_01_02_Manager::UseItem(EventButton* eventButton) { ClickUseButton(useParam, eventButton); }

void Heron_02_01_02_Manager::UpdateScreen() {
  const bool got = DataManager::Instance().GotItem(getParam.ItemType);
  const bool used = WasItemUsed(useParam);
  // The later step is tested first: with got true and used false, getParam.AfterSprite is set and
  // only the use button shows.
  SetRoomSprite(used ? useParam.AfterSprite : got ? getParam.AfterSprite : getParam.BeforeSprite);
  SetShown(getParam.GetButton, !got);
  SetShown(useParam.UseButton, got && !used);
  SetShown(zoomCake, used);
}

ESCAPE_COMPONENT(Heron_02_01_02_Manager);

}  // namespace game
