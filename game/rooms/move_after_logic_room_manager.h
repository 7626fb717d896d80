// A puzzle close-up that plays an animation and leaves for another room once
// its check button reports the right answer.
#pragma once

#include "engine/object.h"
#include "game/rooms/anime_parameter.h"
#include "game/rooms/logic_base_room_manager.h"
#include "game/rooms/room.h"

namespace game {

class MoveAfterLogicRoomManager : public LogicBaseRoomManager {
 public:
  template <class D>
  static void describe(D& d) {
    d.template base<LogicBaseRoomManager>();
    d.field("logicSprite", &MoveAfterLogicRoomManager::logicSprite);
    d.field("inputUI", &MoveAfterLogicRoomManager::inputUI);
    d.field("destinationRoom", &MoveAfterLogicRoomManager::destinationRoom);
    d.field("animeParam", &MoveAfterLogicRoomManager::animeParam);
  }

 protected:
  void Correct() override;
  void OnAnimeEnd() override;
  void UpdateScreen() override;

  eng::Sprite logicSprite;
  eng::Handle<eng::Node> inputUI;  // optional
  eng::Handle<Room> destinationRoom;
  AnimeParameterList animeParam;
};

}  // namespace game
