// The tea room: the tall cabinet with the three doll niches opens once the
// dolls are in, and its tea doll is seen with its cup and after its walk.
#pragma once

#include "engine/node.h"
#include "engine/object.h"
#include "game/rooms/base_room_manager.h"

namespace game {

class Sparrow_07_Manager : public BaseRoomManager {
 public:
  eng::Sprite defaultSprite;
  eng::Sprite after1Sprite;
  eng::Sprite after2Sprite;
  eng::Sprite after3Sprite;
  eng::Handle<eng::Node> zoomBefore;
  eng::Handle<eng::Node> zoomAfter1;

  template <class D>
  static void describe(D& d) {
    using M = Sparrow_07_Manager;
    d.template base<BaseRoomManager>();
    d.field("defaultSprite", &M::defaultSprite);
    d.field("after1Sprite", &M::after1Sprite);
    d.field("after2Sprite", &M::after2Sprite);
    d.field("after3Sprite", &M::after3Sprite);
    d.field("zoomBefore", &M::zoomBefore);
    d.field("zoomAfter1", &M::zoomAfter1);
  }

 protected:
  void UpdateScreen() override;
};

}  // namespace game
