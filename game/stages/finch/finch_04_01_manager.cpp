/*
 * Lets the library redraw the case first, then sets the sprite itself in every branch, testing the
 * later item, the spyglass, before the cap.
 */
#include "game/stages/finch/finch_04_01_manager.h"

#include "game/core/data_manager.h"
#include "game/stages/finch/finch_ids.h"

namespace game {

using namespace finch;

void Finch_04_01_Manager::UpdateScreen() {
  LogicRoomManager::UpdateScreen();
  const DataManager& data = DataManager::Instance();
  if (data.UsedItem(kSpyglass))
    SetRoomSprite(after2Sprite);
  else if (data.UsedItem(kCap))
    SetRoomSprite(after1Sprite);
  else
    SetRoomSprite(defaultSprite);
}

ESCAPE_COMPONENT(Finch_04_01_Manager);

}  // namespace game
