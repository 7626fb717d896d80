// The Laughing Sailor's glass case: bare-headed, then in his cap, then with
// his spyglass too; the case's own objects follow their flags.
#pragma once

#include "game/rooms/logic_room_manager.h"

namespace game {

class Finch_04_01_Manager : public LogicRoomManager {
 public:
  eng::Sprite after1Sprite;
  eng::Sprite after2Sprite;

  template <class D>
  static void describe(D& d) {
    using M = Finch_04_01_Manager;
    d.template base<LogicRoomManager>();
    d.field("after1Sprite", &M::after1Sprite);
    d.field("after2Sprite", &M::after2Sprite);
  }

 protected:
  void UpdateScreen() override;
};

}  // namespace game
