#include "game/stages/egret/egret_06_01_manager.h"

#include "game/rooms/room_manager.h"

namespace game {

void Egret_06_01_Manager::OnActivate() {
  BaseRoomManager::OnActivate();
  AddClickHandler(useParam.UseButton.Get(), &Egret_06_01_Manager::UseItem);
}

void Egret_06_01_Manager::OnDeactivate() { RemoveClickHandler(useParam.UseButton.Get(), &Egret_06_01_Manager::UseItem); }

void Egret_06_01_Manager::UseItem(EventButton* eventButton) { ClickUseButton(useParam, eventButton); }

// The use's animation takes the player away; the new state is drawn when
// the boat is seen again.
void Egret_06_01_Manager::OnAnimeEnd() {
  if (Room* room = destinationRoom.Get()) RoomManager::Instance().MoveRoom(room);
}

void Egret_06_01_Manager::UpdateScreen() {
  const bool used = WasItemUsed(useParam);
  SetRoomSprite(used ? useParam.AfterSprite : useParam.BeforeSprite);
  SetShown(useParam.UseButton, !used);
  SetShown(afterInputUI, used);
  for (const LogicParameter& param : logicParams) param.Show();
}

ESCAPE_COMPONENT(Egret_06_01_Manager);

}  // namespace game
