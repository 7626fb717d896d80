/*
 * Once items 22 and 23 are both used, replaces the base picture and swaps moveButton for zoomArea;
 * one of them alone changes nothing here.
 */
#include "game/stages/plover/plover_03_01_manager.h"

#include "game/core/data_manager.h"

namespace game {

void Plover_03_01_Manager::UpdateScreen() {
  MoveAfterAnimeRoomManager::UpdateScreen();
  const DataManager& data = DataManager::Instance();
  const bool lit = data.UsedItem(Item(22)) && data.UsedItem(Item(23));
  if (lit) SetRoomSprite(afterImage);
  SetShown(zoomArea, lit);
  SetShown(moveButton, !lit);
}

ESCAPE_COMPONENT(Plover_03_01_Manager);

}  // namespace game
