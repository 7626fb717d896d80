// The sink corner, seen whole: the fish basket hangs on its rope until the
// rope is cut, and the pump stands without its handle until it is fitted.
#pragma once

#include "engine/object.h"
#include "game/rooms/base_room_manager.h"

namespace game {

class Heron_02_02_Manager : public BaseRoomManager {
 public:
  eng::Sprite ropeSprite;
  eng::Sprite offSprite;
  eng::Sprite onSprite;

  template <class D>
  static void describe(D& d) {
    using M = Heron_02_02_Manager;
    d.template base<BaseRoomManager>();
    d.field("ropeSprite", &M::ropeSprite);
    d.field("offSprite", &M::offSprite);
    d.field("onSprite", &M::onSprite);
  }

 protected:
  void UpdateScreen() override;
};

}  // namespace game
