// An item that can be got only once a flag has been cleared elsewhere.
#pragma once

#include "engine/object.h"
#include "game/rooms/get_room_manager.h"
#include "game/rooms/parameters.h"

namespace game {

class GetAfterFlagRoomManager : public GetRoomManager {
 public:
  template <class D>
  static void describe(D& d) {
    d.template base<GetRoomManager>();
    d.field("flagParam", &GetAfterFlagRoomManager::flagParam);
    d.field("zoomLogicArea", &GetAfterFlagRoomManager::zoomLogicArea);
  }

 protected:
  void UpdateScreen() override;

  FlagParameter flagParam;
  eng::Handle<eng::Node> zoomLogicArea;  // optional
};

}  // namespace game
