// A puzzle and its prize in one view: once the check button reports the
// right answer, the prize can be got without leaving.
#pragma once

#include "engine/object.h"
#include "game/core/enums.h"
#include "game/rooms/get_room_manager.h"
#include "game/rooms/logic_check_base_button.h"

namespace game {

class RoomGetItemAfterLogicManager : public GetRoomManager {
 public:
  void OnActivate() override;
  void OnDeactivate() override;

  template <class D>
  static void describe(D& d) {
    d.template base<GetRoomManager>();
    d.field("logicCheckButton", &RoomGetItemAfterLogicManager::logicCheckButton);
    d.field("flagType", &RoomGetItemAfterLogicManager::flagType);
    d.field("beforeImage", &RoomGetItemAfterLogicManager::beforeImage);
    d.field("inputUI", &RoomGetItemAfterLogicManager::inputUI);
  }

 protected:
  void UpdateScreen() override;
  virtual void Correct();

  eng::Handle<LogicCheckBaseButton> logicCheckButton;  // optional
  LogicFlags flagType = LogicFlags::None;
  eng::Sprite beforeImage;
  eng::Handle<eng::Node> inputUI;  // optional
};

}  // namespace game
