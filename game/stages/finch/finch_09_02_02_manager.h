// Inside the boat shed: the ladder box on the shelf until its lock is
// solved, then the ship's bell waiting for its clapper.
#pragma once

#include "engine/node.h"
#include "engine/object.h"
#include "game/rooms/use_room_manager.h"

namespace game {

class Finch_09_02_02_Manager : public UseRoomManager {
 public:
  eng::Sprite beforeSprite;
  eng::Handle<eng::Node> zoomLadder;

  template <class D>
  static void describe(D& d) {
    using M = Finch_09_02_02_Manager;
    d.template base<UseRoomManager>();
    d.field("beforeSprite", &M::beforeSprite);
    d.field("zoomLadder", &M::zoomLadder);
  }

 protected:
  void UpdateScreen() override;
};

}  // namespace game
