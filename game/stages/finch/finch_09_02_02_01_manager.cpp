#include "game/stages/finch/finch_09_02_02_01_manager.h"

#include "game/items/item_manager.h"
#include "game/stages/finch/finch_ids.h"

namespace game {

using namespace finch;

// The ladder is given with the solved flag, in the same tap: given only when
// the solution's frames end, a stop during them would keep the box solved
// and the ladder never given, and the stage could not be finished.
void Finch_09_02_02_01_Manager::Correct() {
  ItemManager::Instance().AddItem(kFoldedLadder);
  MoveAfterLogicRoomManager::Correct();
}

ESCAPE_COMPONENT(Finch_09_02_02_01_Manager);

}  // namespace game
