#include "game/stages/finch/finch_09_02_02_01_manager.h"

#include "game/items/item_manager.h"
#include "game/stages/finch/finch_ids.h"

namespace game {

using namespace finch;

// The puzzle's only animation is its solution, so the ladder comes with it.
void Finch_09_02_02_01_Manager::OnAnimeEnd() {
  ItemManager::Instance().AddItem(kFoldedLadder);
  MoveAfterLogicRoomManager::OnAnimeEnd();
}

ESCAPE_COMPONENT(Finch_09_02_02_01_Manager);

}  // namespace game
