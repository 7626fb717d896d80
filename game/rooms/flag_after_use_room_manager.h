// A use spot whose picture changes again once a flag is cleared elsewhere.
#pragma once

#include "game/rooms/parameters.h"
#include "game/rooms/use_room_manager.h"

namespace game {

class FlagAfterUseRoomManager : public UseRoomManager {
 public:
  template <class D>
  static void describe(D& d) {
    d.template base<UseRoomManager>();
    d.field("flagParam", &FlagAfterUseRoomManager::flagParam);
  }

 protected:
  void UpdateScreen() override;

  FlagParameter flagParam;
};

}  // namespace game
