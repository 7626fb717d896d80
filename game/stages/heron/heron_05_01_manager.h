// The keeper's chest of drawers, seen whole: each drawer stands open once
// its pull, key or little key has been used.
#pragma once

#include "engine/object.h"
#include "game/rooms/base_room_manager.h"

namespace game {

class Heron_05_01_Manager : public BaseRoomManager {
 public:
  eng::Sprite defaultSprite;
  eng::Sprite secondSprite;
  eng::Sprite thirdSprite;
  eng::Sprite finalSprite;

  template <class D>
  static void describe(D& d) {
    using M = Heron_05_01_Manager;
    d.template base<BaseRoomManager>();
    d.field("defaultSprite", &M::defaultSprite);
    d.field("secondSprite", &M::secondSprite);
    d.field("thirdSprite", &M::thirdSprite);
    d.field("finalSprite", &M::finalSprite);
  }

 protected:
  void UpdateScreen() override;
};

}  // namespace game
