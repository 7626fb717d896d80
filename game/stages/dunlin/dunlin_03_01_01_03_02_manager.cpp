#include "game/stages/dunlin/dunlin_03_01_01_03_02_manager.h"

#include "game/items/item_manager.h"
#include "game/stages/dunlin/dunlin_ids.h"

namespace game {

// The token is given with the solved flag, in the same tap: given only when
// the solution's frames end, a stop during them would keep the board solved
// and the token never given, and the goose could never be paid.
void Dunlin_03_01_01_03_02_Manager::Correct() { ItemManager::Instance().AddItem(dunlin::kGooseToken); }

ESCAPE_COMPONENT(Dunlin_03_01_01_03_02_Manager);

}  // namespace game
