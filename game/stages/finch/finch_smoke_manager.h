// A puff of steam over the calliope's whistles: shown, it rises 700 units
// in a widening zigzag and hides itself (the room shows the puffs in turn).
#pragma once

#include "engine/object.h"
#include "game/rooms/zigzag_rise.h"

namespace game {

class Finch_Smoke_Manager : public ZigzagRise {
 public:
  template <class D>
  static void describe(D& d) {
    d.template base<ZigzagRise>();
  }
};

}  // namespace game
