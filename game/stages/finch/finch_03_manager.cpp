/*
 * Draws the wall from saved items: both horses used outranks the cap being got, and a single horse
 * on its own changes nothing here.
 */
#include "game/stages/finch/finch_03_manager.h"

#include "game/core/data_manager.h"
#include "game/stages/finch/finch_ids.h"

namespace game {

using namespace finch;

void Finch_03_Manager::UpdateScreen() {
  const DataManager& data = DataManager::Instance();
  if (data.UsedItem(kBrassHorse) && data.UsedItem(kLilacHorse))
    SetRoomSprite(after2Sprite);
  else if (data.GotItem(kCap))
    SetRoomSprite(afterSprite);
  else
    SetRoomSprite(beforeSprite);
}

ESCAPE_COMPONENT(Finch_03_Manager);

}  // namespace game
