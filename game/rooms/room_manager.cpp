/*
 * Moves the game view between rooms by switching their nodes on and off, with currentRoom as the
 * state the arrows follow. InitRoom and ChangeDirection both lead into MoveRoom, which hides the
 * old room, records its name and shows the new one. MoveTitle leaves no room current, and
 * ChangeDirection then does nothing until MoveRoom is called again.
 */
#include "game/rooms/room_manager.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/node.h"

namespace game {

void RoomManager::OnCreate() {
  // Must precede the base call for that call to see the value.
  dontDestroyObject = false;
  SceneSingleton<RoomManager>::OnCreate();
}

void RoomManager::InitRoom() {
  Room* first = initRoom.Get();
  if (!first) {
    eng::LogInfo("RoomManager: no first room set");
    return;
  }
  MoveRoom(first);
}

void RoomManager::MoveRoom(Room* directionRoom) {
  if (!directionRoom) {
    eng::LogInfo("RoomManager: move to no room ignored");
    return;
  }
  // Called before any node changes, while the old room is still active.
  eng::Engine::Get().CrossFade(ROOM_CROSS_FADE);
  if (Room* current = currentRoom.Get()) {
    current->GetNode().SetActive(false);
    // With no current room, as after MoveTitle, previousRoom keeps its older name.
    previousRoom = current->GetNode().Name();
  }
  // Set before the activation below, so that a nested MoveRoom finds this room as current and
  // hides it. Set afterwards, it would overwrite the room the nested move chose.
  currentRoom.Reset(directionRoom);
  // The activation hook runs inside this call and may move on again; the
  // arrows below then follow the room finally shown.
  directionRoom->GetNode().SetActive(true);
  Room* shown = currentRoom.Get();
  showArrow(leftArrowButton.Get(), shown && shown->LeftRoom());
  showArrow(downArrowButton.Get(), shown && shown->DownRoom());
  showArrow(rightArrowButton.Get(), shown && shown->RightRoom());
}

void RoomManager::showArrow(ArrowButton* arrow, bool shown) {
  if (arrow) {
    arrow->GetNode().SetActive(shown);
  } else if (!arrowsReported_) {
    arrowsReported_ = true;
    eng::LogInfo("RoomManager: an arrow button is missing; skipped");
  }
}

void RoomManager::ChangeDirection(ArrowButton::Directions direction) {
  Room* current = currentRoom.Get();
  if (!current) return;
  Room* next = nullptr;
  switch (direction) {
    case ArrowButton::Directions::Down: next = current->DownRoom(); break;
    case ArrowButton::Directions::Right: next = current->RightRoom(); break;
    case ArrowButton::Directions::Left: next = current->LeftRoom(); break;
  }
  if (next) MoveRoom(next);
}

void RoomManager::MoveTitle() {
  if (Room* current = currentRoom.Get()) {
    current->GetNode().SetActive(false);
    currentRoom.Reset();
  }
}

ESCAPE_COMPONENT(RoomManager);

}  // namespace game
