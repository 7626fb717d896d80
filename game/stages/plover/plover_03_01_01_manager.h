// The front door's tile lock, the stage's end: the right tiles open it, the
// ending plays, and the stage is marked cleared.
#pragma once

#include "engine/object.h"
#include "game/core/original_manager.h"
#include "game/rooms/move_after_logic_room_manager.h"

namespace game {

class Plover_03_01_01_Manager : public MoveAfterLogicRoomManager {
 public:
  void OnCreate() final;

  template <class D>
  static void describe(D& d) {
    d.template base<MoveAfterLogicRoomManager>();
  }

 protected:
  void OnAnimeEnd() override;

  eng::Handle<OriginalManager> originalManager;
};

}  // namespace game
