// The keeper's key box, the stage's last lock: once it is open the ending
// plays and the stage is marked cleared.
#pragma once

#include "engine/object.h"
#include "game/core/original_manager.h"
#include "game/rooms/move_after_logic_room_manager.h"

namespace game {

class Heron_01_01_02_Manager : public MoveAfterLogicRoomManager {
 public:
  void OnCreate() final;
  // An ending cut short (the box open, the clear not recorded) plays again.
  void OnActivate() override;

  template <class D>
  static void describe(D& d) {
    d.template base<MoveAfterLogicRoomManager>();
  }

 protected:
  // The stage clear instead of the move.
  void OnAnimeEnd() override;

  eng::Handle<OriginalManager> originalManager;
};

}  // namespace game
