// The shed's open doorway: the old tortoise asleep across the threshold
// shows in a thought balloon what it would like; given that, it wanders off
// and the way into the shed is free.
#pragma once

#include "engine/node.h"
#include "engine/object.h"
#include "game/rooms/use_room_manager.h"

namespace game {

class Egret_02_01_open_Manager : public UseRoomManager {
 public:
  eng::Handle<eng::Node> balloon;

  template <class D>
  static void describe(D& d) {
    d.template base<UseRoomManager>();
    d.field("balloon", &Egret_02_01_open_Manager::balloon);
  }

 protected:
  void OnAnimeStart() override;
  void UpdateScreen() override;
};

}  // namespace game
