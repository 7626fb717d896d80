// The shutter wall: the shutter rolls up once its crank is turned, and the
// ladder later stands under the loft hatch.
#pragma once

#include "engine/node.h"
#include "engine/object.h"
#include "game/rooms/base_room_manager.h"

namespace game {

class Finch_02_Manager : public BaseRoomManager {
 public:
  eng::Sprite beforeSprite;
  eng::Sprite after1Sprite;
  eng::Sprite after2Sprite;
  eng::Handle<eng::Node> zoomBefore;
  eng::Handle<eng::Node> zoomAfter;

  template <class D>
  static void describe(D& d) {
    using M = Finch_02_Manager;
    d.template base<BaseRoomManager>();
    d.field("beforeSprite", &M::beforeSprite);
    d.field("after1Sprite", &M::after1Sprite);
    d.field("after2Sprite", &M::after2Sprite);
    d.field("zoomBefore", &M::zoomBefore);
    d.field("zoomAfter", &M::zoomAfter);
  }

 protected:
  void UpdateScreen() override;
};

}  // namespace game
