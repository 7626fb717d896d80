/*
 * Adds a second step to a use-an-item room: once the item is used, lockButton appears, and tapping
 * it runs the animation built by PushLamp. The lamp flag then decides the picture and retires the
 * button.
 */
#include "game/stages/sparrow/sparrow_03_02_manager.h"

#include "game/core/data_manager.h"
#include "game/stages/sparrow/sparrow_lamp_push.h"

namespace game {

namespace {
constexpr LogicFlags kLamp = Flag(8);
}

void Sparrow_03_02_Manager::OnCreate() { originalManager.Reset(SparrowOriginalManager::Find()); }

void Sparrow_03_02_Manager::OnActivate() {
  UseRoomManager::OnActivate();
  AddClickHandler(lockButton.Get(), &Sparrow_03_02_Manager::OpenLock);
}

void Sparrow_03_02_Manager::OnDeactivate() {
  UseRoomManager::OnDeactivate();
  RemoveClickHandler(lockButton.Get(), &Sparrow_03_02_Manager::OpenLock);
}

void Sparrow_03_02_Manager::OpenLock(EventButton* eventButton) {
  StartSequence(DoAnimation(PushLamp(originalManager.Get(), kLamp, eventButton, animeStart)));
}

void Sparrow_03_02_Manager::UpdateScreen() {
  UseRoomManager::UpdateScreen();
  const bool lit = DataManager::Instance().IsClearFlag(kLamp);
  // Must follow the base class's redraw, so that the lit picture replaces whatever that chose.
  if (lit) SetRoomSprite(pushedSprite);
  SetShown(lockButton, WasItemUsed(useParam) && !lit);
}

ESCAPE_COMPONENT(Sparrow_03_02_Manager);

}  // namespace game
