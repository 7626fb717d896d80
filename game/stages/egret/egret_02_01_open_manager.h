// Inside the shed: the old tortoise, just awake from its winter sleep, shows
// in a thought balloon what it would like; given that, it wanders off.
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
