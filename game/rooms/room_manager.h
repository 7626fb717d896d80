// The current room of the game view, the arrows, and the name of the room
// last left.
#pragma once

#include <string>
#include <utility>

#include "engine/object.h"
#include "game/core/scene_singleton.h"
#include "game/rooms/arrow_button.h"
#include "game/rooms/room.h"

namespace game {

// A change of room cross-fades for this long; the new room takes taps at once.
inline constexpr float ROOM_CROSS_FADE = 0.15f;

class RoomManager : public SceneSingleton<RoomManager> {
 public:
  eng::Handle<ArrowButton> leftArrowButton;
  eng::Handle<ArrowButton> downArrowButton;
  eng::Handle<ArrowButton> rightArrowButton;
  eng::Handle<Room> initRoom;

  void OnCreate() override;

  void InitRoom();
  void MoveRoom(Room* directionRoom);
  void ChangeDirection(ArrowButton::Directions direction);
  const std::string& GetPreviousRoom() const { return previousRoom; }
  // Tools that restore a saved position (the stage checker) set it back.
  void RestorePreviousRoom(std::string name) { previousRoom = std::move(name); }
  void MoveTitle();
  // The room now shown; null while the title view is shown.
  Room* GetCurrentRoom() const { return currentRoom.Get(); }

  template <class D>
  static void describe(D& d) {
    d.template base<SceneSingleton<RoomManager>>();
    d.field("leftArrowButton", &RoomManager::leftArrowButton);
    d.field("downArrowButton", &RoomManager::downArrowButton);
    d.field("rightArrowButton", &RoomManager::rightArrowButton);
    d.field("initRoom", &RoomManager::initRoom);
  }

 private:
  void showArrow(ArrowButton* arrow, bool shown);

  eng::Handle<Room> currentRoom;
  std::string previousRoom;
  bool arrowsReported_ = false;
};

}  // namespace game
