/*
 * Picks the wall's sprite from saved progress. The tests run from the last step back to the first,
 * so the furthest one wins: with bulb and boot got but no clapper, no3Sprite shows.
 */
#include "game/stages/finch/finch_01_manager.h"

#include "game/core/data_manager.h"
#include "game/stages/finch/finch_ids.h"

namespace game {

using namespace finch;

void Finch_01_Manager::UpdateScreen() {
  const DataManager& data = DataManager::Instance();
  if (data.IsClearFlag(kBoxShown))
    SetRoomSprite(no6Sprite);
  else if (data.GotItem(kSongCard))
    SetRoomSprite(no5Sprite);
  else if (data.GotItem(kClapper))
    SetRoomSprite(no4Sprite);
  else if (data.GotItem(kBoot))
    SetRoomSprite(no3Sprite);
  else if (data.GotItem(kBulb))
    SetRoomSprite(no2Sprite);
  else
    SetRoomSprite(no1Sprite);
}

ESCAPE_COMPONENT(Finch_01_Manager);

}  // namespace game
