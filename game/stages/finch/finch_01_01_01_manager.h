// The Fortune Finch's box, the end of the stage: its clock lock set right,
// the box opens, and the stage is marked cleared.
#pragma once

#include "engine/object.h"
#include "game/core/original_manager.h"
#include "game/rooms/move_after_logic_room_manager.h"

namespace game {

class Finch_01_01_01_Manager : public MoveAfterLogicRoomManager {
 public:
  void OnCreate() override;

  template <class D>
  static void describe(D& d) {
    d.template base<MoveAfterLogicRoomManager>();
  }

 protected:
  // The ending stays in this room: no move, the clear dialog over it.
  void OnAnimeEnd() override;

  eng::Handle<OriginalManager> originalManager;
};

}  // namespace game
