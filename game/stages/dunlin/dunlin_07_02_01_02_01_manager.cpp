/*
 * Adds kBlueFloat first, then hands over to the base class for the rest of the solved lock's
 * handling.
 */
#include "game/stages/dunlin/dunlin_07_02_01_02_01_manager.h"

#include "game/items/item_manager.h"
#include "game/stages/dunlin/dunlin_ids.h"

namespace game {

void Dunlin_07_02_01_02_01_Manager::Correct() {
  ItemManager::Instance().AddItem(dunlin::kBlueFloat);
  MoveAfterLogicRoomManager::Correct();
}

ESCAPE_COMPONENT(Dunlin_07_02_01_02_01_Manager);

}  // namespace game
