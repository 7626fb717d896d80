/*
 * While the ladder box is shut and useParam's item is unused, beforeSprite replaces the base's
 * picture; the flag being clear also hides zoomLadder.
 */
#include "game/stages/finch/finch_09_02_02_manager.h"

#include "game/core/data_manager.h"
#include "game/stages/finch/finch_ids.h"

namespace game {

using namespace finch;

void Finch_09_02_02_Manager::UpdateScreen() {
  UseRoomManager::UpdateScreen();
  const bool boxOpen = DataManager::Instance().IsClearFlag(kLadderBoxOpen);
  if (!WasItemUsed(useParam) && !boxOpen) SetRoomSprite(beforeSprite);
  SetShown(zoomLadder, !boxOpen);
}

ESCAPE_COMPONENT(Finch_09_02_02_Manager);

}  // namespace game
