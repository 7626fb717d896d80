// The frog on its lily pad in the creek: any tap makes it jump (and nothing
// else) unless the jar with the fly is held out, which it takes before it
// hops away for good.
#pragma once

#include "engine/object.h"
#include "game/rooms/use_room_manager.h"

namespace game {

class Dunlin_06_02_Manager : public UseRoomManager {
 public:
  AnimeParameterList animeJump;

  template <class D>
  static void describe(D& d) {
    d.template base<UseRoomManager>();
    d.field("animeJump", &Dunlin_06_02_Manager::animeJump);
  }

 protected:
  void ClickUseButton(const UseParameter& param, EventButton* eventButton) override;
};

}  // namespace game
