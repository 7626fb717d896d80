/*
 * Hides both pictures as the use animation starts; a redraw then shows exactly one of them, chosen
 * by whether the item was used.
 */
#include "game/rooms/room_use_item_image_manager.h"

namespace game {

void RoomUseItemImageManager::OnAnimeStart() {
  SetShown(beforeImage, false);
  SetShown(afterImage, false);
}

void RoomUseItemImageManager::UpdateScreen() {
  UseRoomManager::UpdateScreen();
  const bool done = WasItemUsed(useParam);
  SetShown(beforeImage, !done);
  SetShown(afterImage, done);
}

ESCAPE_COMPONENT(RoomUseItemImageManager);

}  // namespace game
