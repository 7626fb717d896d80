// The lighthouse lamp's lens rings, the stage's last lock: set, the lamp
// lights, its beam finds the night ferry and the ferry turns back; then the
// stage is marked cleared and the clear dialog stays over this view.
#pragma once

#include "engine/object.h"
#include "game/core/original_manager.h"
#include "game/rooms/move_after_logic_room_manager.h"

namespace game {

class Dunlin_09_02_Manager : public MoveAfterLogicRoomManager {
 public:
  void OnCreate() override;

  template <class D>
  static void describe(D& d) {
    d.template base<MoveAfterLogicRoomManager>();
  }

 protected:
  void OnAnimeEnd() override;

  eng::Handle<OriginalManager> originalManager;
};

}  // namespace game
