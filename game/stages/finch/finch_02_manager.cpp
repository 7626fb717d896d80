/*
 * Redraws the shutter wall from two used items and swaps two zoom nodes, of which just one is
 * meant to show.
 */
#include "game/stages/finch/finch_02_manager.h"

#include "game/core/data_manager.h"
#include "game/stages/finch/finch_ids.h"

namespace game {

using namespace finch;

void Finch_02_Manager::UpdateScreen() {
  const DataManager& data = DataManager::Instance();
  const bool shutterUp = data.UsedItem(kCrank);
  // Tested before the crank, so the ladder's picture wins when both are used.
  if (data.UsedItem(kLadder))
    SetRoomSprite(after2Sprite);
  else if (shutterUp)
    SetRoomSprite(after1Sprite);
  else
    SetRoomSprite(beforeSprite);
  SetShown(zoomBefore, !shutterUp);
  SetShown(zoomAfter, shutterUp);
}

ESCAPE_COMPONENT(Finch_02_Manager);

}  // namespace game
