#include "game/stages/dunlin/dunlin_03_01_01_03_02_manager.h"

#include "game/items/item_manager.h"
#include "game/stages/dunlin/dunlin_ids.h"

namespace game {

// The solution animation is the sort puzzle's only one.
void Dunlin_03_01_01_03_02_Manager::OnAnimeEnd() {
  ItemManager::Instance().AddItem(dunlin::kGooseToken);
  MoveAfterSortRoomManager::OnAnimeEnd();
}

ESCAPE_COMPONENT(Dunlin_03_01_01_03_02_Manager);

}  // namespace game
