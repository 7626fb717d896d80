/*
 * Redraws the view from saved state alone: the use of one item, flag 21, and the taking of another
 * item.
 */
#include "game/stages/plover/plover_01_02_01_01_02_02_manager.h"

#include "game/core/data_manager.h"

namespace game {

void Plover_01_02_01_01_02_02_Manager::UpdateScreen() {
  const DataManager& data = DataManager::Instance();
  const bool used = WasItemUsed(useParam);
  const bool drawerOut = data.IsClearFlag(Flag(21));
  const bool got = data.GotItem(getParam.ItemType);
  // Latest step first. With the item used, flag 21 at Clear and nothing taken yet,
  // getParam.BeforeSprite shows and GetButton is up.
  if (got)
    SetRoomSprite(getParam.AfterSprite);
  else if (drawerOut)
    SetRoomSprite(getParam.BeforeSprite);
  else if (used)
    SetRoomSprite(useParam.AfterSprite);
  else
    SetRoomSprite(useParam.BeforeSprite);
  SetShown(useParam.UseButton, !used);
  SetShown(getParam.GetButton, used && drawerOut && !got);
}

ESCAPE_COMPONENT(Plover_01_02_01_01_02_02_Manager);

}  // namespace game
