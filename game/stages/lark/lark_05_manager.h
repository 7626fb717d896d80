// The kitchen and byre wall: Daisy's looks follow her meals, and the music
// box shows its crank once fitted.
#pragma once

#include "engine/node.h"
#include "engine/object.h"
#include "game/rooms/base_room_manager.h"

namespace game {

class Lark_05_Manager : public BaseRoomManager {
 public:
  eng::Sprite beforeSprite;
  eng::Sprite after1Sprite;
  eng::Sprite after2Sprite;
  eng::Sprite after3Sprite;
  eng::Handle<eng::Node> handleImage;
  eng::Handle<eng::Node> zoomCowArea;

  template <class D>
  static void describe(D& d) {
    using M = Lark_05_Manager;
    d.template base<BaseRoomManager>();
    d.field("beforeSprite", &M::beforeSprite);
    d.field("after1Sprite", &M::after1Sprite);
    d.field("after2Sprite", &M::after2Sprite);
    d.field("after3Sprite", &M::after3Sprite);
    d.field("handleImage", &M::handleImage);
    d.field("zoomCowArea", &M::zoomCowArea);
  }

 protected:
  void UpdateScreen() override;
};

}  // namespace game
