// The Fortune Finch's wall: the booth's arch lights one lamp for each gift
// given, the curtain behind the finch parts after the last, and the box
// stands out once shown.
#pragma once

#include "game/rooms/base_room_manager.h"

namespace game {

class Finch_01_Manager : public BaseRoomManager {
 public:
  eng::Sprite no1Sprite;
  eng::Sprite no2Sprite;
  eng::Sprite no3Sprite;
  eng::Sprite no4Sprite;
  eng::Sprite no5Sprite;
  eng::Sprite no6Sprite;

  template <class D>
  static void describe(D& d) {
    using M = Finch_01_Manager;
    d.template base<BaseRoomManager>();
    d.field("no1Sprite", &M::no1Sprite);
    d.field("no2Sprite", &M::no2Sprite);
    d.field("no3Sprite", &M::no3Sprite);
    d.field("no4Sprite", &M::no4Sprite);
    d.field("no5Sprite", &M::no5Sprite);
    d.field("no6Sprite", &M::no6Sprite);
  }

 protected:
  void UpdateScreen() override;
};

}  // namespace game
