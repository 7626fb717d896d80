/*
 * Turns a click into a room change; the destination handle is resolved at click time, and an empty
 * one only logs the button's path.
 */
#include "game/rooms/zoom_button.h"

#include "engine/log.h"
#include "engine/node.h"
#include "game/rooms/room_manager.h"

namespace game {

void ZoomButton::OnClicked() {
  Room* destination = destinationRoom.Get();
  if (!destination) {
    eng::LogInfo("ZoomButton {}: no destination room", GetNode().Path());
    return;
  }
  RoomManager::Instance().MoveRoom(destination);
}

ESCAPE_COMPONENT(ZoomButton);

}  // namespace game
