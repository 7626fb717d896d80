/*
 * Adds a lantern push to a flag room: once the room's own flag is clear the button appears, and
 * pushing it saves kLamp and plays the frames PushLamp returns.
 */
#include "game/stages/sparrow/sparrow_09_03_01_manager.h"

#include "game/core/data_manager.h"
#include "game/stages/sparrow/sparrow_lamp_push.h"

namespace game {

namespace {
constexpr LogicFlags kLamp = Flag(9);
}

void Sparrow_09_03_01_Manager::OnCreate() { originalManager.Reset(SparrowOriginalManager::Find()); }

void Sparrow_09_03_01_Manager::OnActivate() {
  FlagRoomManager::OnActivate();
  AddClickHandler(pushButton.Get(), &Sparrow_09_03_01_Manager::PushAnime);
}

void Sparrow_09_03_01_Manager::OnDeactivate() {
  RemoveClickHandler(pushButton.Get(), &Sparrow_09_03_01_Manager::PushAnime);
}

void Sparrow_09_03_01_Manager::PushAnime(EventButton* eventButton) {
  StartSequence(DoAnimation(PushLamp(originalManager.Get(), kLamp, eventButton, animeStart)));
}

void Sparrow_09_03_01_Manager::UpdateScreen() {
  // The base draws first, so that afterSprite, set last, is the picture that stays when the
  // lantern is lit.
  FlagRoomManager::UpdateScreen();
  const DataManager& data = DataManager::Instance();
  const bool lit = data.IsClearFlag(kLamp);
  // Hidden again once lit, so the lantern is pushed only once.
  SetShown(pushButton, data.IsClearFlag(flagParam.LogicFlag) && !lit);
  if (lit) SetRoomSprite(afterSprite);
}

ESCAPE_COMPONENT(Sparrow_09_03_01_Manager);

}  // namespace game
