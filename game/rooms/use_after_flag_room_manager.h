// An item that can be used only once a flag has been cleared elsewhere.
#pragma once

#include "engine/object.h"
#include "game/rooms/parameters.h"
#include "game/rooms/use_room_manager.h"

namespace game {

class UseAfterFlagRoomManager : public UseRoomManager {
 public:
  template <class D>
  static void describe(D& d) {
    d.template base<UseRoomManager>();
    d.field("flagParam", &UseAfterFlagRoomManager::flagParam);
    d.field("zoomLogicArea", &UseAfterFlagRoomManager::zoomLogicArea);
  }

 protected:
  void UpdateScreen() override;

  FlagParameter flagParam;
  eng::Handle<eng::Node> zoomLogicArea;  // optional
};

}  // namespace game
