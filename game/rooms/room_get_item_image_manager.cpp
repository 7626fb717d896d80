/*
 * Keeps the item's own picture in step with the saved state: a redraw runs the base one first,
 * then shows itemImage until the item has been got.
 */
#include "game/rooms/room_get_item_image_manager.h"

#include "game/core/data_manager.h"

namespace game {

std::string RoomGetItemImageManager::Validate() const {
  return itemImage.WasSet() ? std::string() : std::string("itemImage is required");
}

void RoomGetItemImageManager::UpdateScreen() {
  GetRoomManager::UpdateScreen();
  SetShown(itemImage, !DataManager::Instance().GotItem(getParam.ItemType));
}

ESCAPE_COMPONENT(RoomGetItemImageManager);

}  // namespace game
