// A room that owns a puzzle's check button: resets its dials when shown and
// reacts to the solution in Correct().
#pragma once

#include "engine/object.h"
#include "game/rooms/base_room_manager.h"
#include "game/rooms/logic_check_base_button.h"

namespace game {

class LogicBaseRoomManager : public BaseRoomManager {
 public:
  void OnActivate() override;
  void OnDeactivate() override;

  template <class D>
  static void describe(D& d) {
    d.template base<BaseRoomManager>();
    d.field("logicCheckButton", &LogicBaseRoomManager::logicCheckButton);
  }

 protected:
  virtual void Correct() = 0;

  eng::Handle<LogicCheckBaseButton> logicCheckButton;  // optional
};

}  // namespace game
