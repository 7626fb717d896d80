#include "game/stages/plover/plover_01_02_01_01_manager.h"

#include "game/core/data_manager.h"

namespace game {

namespace {
constexpr ItemTypes kMusicBook = Item(16);
constexpr LogicFlags kDancersSolved = Flag(20);
}  // namespace

// Replaces the get redraw; its before and after input nodes are not touched.
void Plover_01_02_01_01_Manager::UpdateScreen() {
  const DataManager& data = DataManager::Instance();
  const bool waiting = data.IsClearFlag(kDancersSolved) && !data.GotItem(getParam.ItemType);
  if (!data.UsedItem(kMusicBook))
    SetRoomSprite(beforeSprite);
  else
    SetRoomSprite(waiting ? getParam.BeforeSprite : getParam.AfterSprite);
  SetShown(getParam.GetButton, waiting);
}

ESCAPE_COMPONENT(Plover_01_02_01_01_Manager);

}  // namespace game
