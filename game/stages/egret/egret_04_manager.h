// The dovecote in the garden: bare, with the ladder against it, or with the
// ladder and its hatch open.
#pragma once

#include "engine/object.h"
#include "game/rooms/base_room_manager.h"

namespace game {

class Egret_04_Manager : public BaseRoomManager {
 public:
  eng::Sprite beforeSprite;
  eng::Sprite offSprite;
  eng::Sprite onSprite;

  template <class D>
  static void describe(D& d) {
    using M = Egret_04_Manager;
    d.template base<BaseRoomManager>();
    d.field("beforeSprite", &M::beforeSprite);
    d.field("offSprite", &M::offSprite);
    d.field("onSprite", &M::onSprite);
  }

 protected:
  void UpdateScreen() override;
};

}  // namespace game
