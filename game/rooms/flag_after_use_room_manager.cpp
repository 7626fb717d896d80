/*
 * Picks one of three pictures from the stored item use and the flag; the flag has no effect until
 * the item was used.
 */
#include "game/rooms/flag_after_use_room_manager.h"

#include "game/core/data_manager.h"

namespace game {

void FlagAfterUseRoomManager::UpdateScreen() {
  const DataManager& data = DataManager::Instance();
  const bool itemUsed = data.UsedItem(useParam.ItemType);
  const eng::Sprite& sprite = !itemUsed                                ? useParam.BeforeSprite
                              : data.IsClearFlag(flagParam.LogicFlag) ? flagParam.AfterSprite
                                                                       : useParam.AfterSprite;
  SetRoomSprite(sprite);
  // Decided by the chosen picture, not by itemUsed, so BeforeSprite must differ from both after
  // pictures for the button to disappear.
  SetShown(useParam.UseButton, sprite == useParam.BeforeSprite);
}

ESCAPE_COMPONENT(FlagAfterUseRoomManager);

}  // namespace game
