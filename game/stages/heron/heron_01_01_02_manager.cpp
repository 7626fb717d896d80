#include "game/stages/heron/heron_01_01_02_manager.h"

#include "game/ui/stage_clear.h"

namespace game {

void Heron_01_01_02_Manager::OnCreate() { originalManager.Reset(OriginalManager::Find()); }

void Heron_01_01_02_Manager::OnActivate() {
  MoveAfterLogicRoomManager::OnActivate();
  const LogicCheckBaseButton* check = logicCheckButton.Get();
  if (check && ClearCutShort(originalManager.Get(), check->LogicFlag())) Correct();
}

// No move: the clear dialog stays over the ending's last frame. The check
// button played "correct" when the answer was accepted; the clear plays it
// once more.
void Heron_01_01_02_Manager::OnAnimeEnd() { ClearStage(originalManager.Get()); }

ESCAPE_COMPONENT(Heron_01_01_02_Manager);

}  // namespace game
