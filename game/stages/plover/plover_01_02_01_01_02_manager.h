// The clock's winding side: the weight on its hook once hung, and the
// wheel's bolt gone once undone.
#pragma once

#include "engine/node.h"
#include "engine/object.h"
#include "game/rooms/base_room_manager.h"

namespace game {

class Plover_01_02_01_01_02_Manager : public BaseRoomManager {
 public:
  eng::Sprite beforeSprite;
  eng::Sprite afterSprite;
  eng::Handle<eng::Node> boltOffImage;

  template <class D>
  static void describe(D& d) {
    using M = Plover_01_02_01_01_02_Manager;
    d.template base<BaseRoomManager>();
    d.field("beforeSprite", &M::beforeSprite);
    d.field("afterSprite", &M::afterSprite);
    d.field("boltOffImage", &M::boltOffImage);
  }

 protected:
  void UpdateScreen() override;
};

}  // namespace game
