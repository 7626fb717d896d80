// A floating picture (a music note, a snow puff) that rises in a widening
// zigzag for as long as its node is shown, then hides itself. Whoever shows
// the node starts it again from the bottom.
#pragma once

#include "engine/object.h"
#include "game/rooms/zigzag_rise.h"

namespace game {

class Lark_Musicnotes_Manager : public ZigzagRise {
 public:
  template <class D>
  static void describe(D& d) {
    d.template base<ZigzagRise>();
  }
};

}  // namespace game
