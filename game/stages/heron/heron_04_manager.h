// The stair wall, seen whole: the ladder stands at the ceiling hatch once it
// is set up, and the niche glows once its lamp is lit.
#pragma once

#include "engine/object.h"
#include "game/rooms/base_room_manager.h"

namespace game {

class Heron_04_Manager : public BaseRoomManager {
 public:
  eng::Sprite beforeSprite;
  eng::Sprite ladderSprite;
  eng::Sprite afterSprite;

  template <class D>
  static void describe(D& d) {
    using M = Heron_04_Manager;
    d.template base<BaseRoomManager>();
    d.field("beforeSprite", &M::beforeSprite);
    d.field("ladderSprite", &M::ladderSprite);
    d.field("afterSprite", &M::afterSprite);
  }

 protected:
  void UpdateScreen() override;
};

}  // namespace game
