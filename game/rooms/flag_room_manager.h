// A room view that only looks different once a flag is cleared.
#pragma once

#include "engine/object.h"
#include "game/rooms/base_room_manager.h"
#include "game/rooms/parameters.h"

namespace game {

class FlagRoomManager : public BaseRoomManager {
 public:
  template <class D>
  static void describe(D& d) {
    d.template base<BaseRoomManager>();
    d.field("flagParam", &FlagRoomManager::flagParam);
    d.field("beforeInputUI", &FlagRoomManager::beforeInputUI);
    d.field("afterInputUI", &FlagRoomManager::afterInputUI);
  }

 protected:
  void UpdateScreen() override;

  FlagParameter flagParam;
  eng::Handle<eng::Node> beforeInputUI;
  eng::Handle<eng::Node> afterInputUI;
};

}  // namespace game
