/*
 * Runs the base redraw first, then shows or hides the move button by kBridgeBuilt alone, whatever
 * the base chose for it.
 */
#include "game/stages/dunlin/dunlin_06_03_manager.h"

#include "game/core/data_manager.h"
#include "game/stages/dunlin/dunlin_ids.h"

namespace game {

void Dunlin_06_03_Manager::UpdateScreen() {
  MoveAfterAnimeRoomManager::UpdateScreen();
  SetShown(moveButton, DataManager::Instance().IsClearFlag(dunlin::kBridgeBuilt));
}

ESCAPE_COMPONENT(Dunlin_06_03_Manager);

}  // namespace game
