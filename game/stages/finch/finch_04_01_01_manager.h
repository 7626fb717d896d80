// The Laughing Sailor: his cap first, then his spyglass. The two uses on one
// spot of the library (UseAfterUseManager); a use hot spot the scene leaves
// out is skipped.
#pragma once

#include "engine/object.h"
#include "game/rooms/use_after_use_manager.h"

namespace game {

class Finch_04_01_01_Manager : public UseAfterUseManager {
 public:
  template <class D>
  static void describe(D& d) {
    d.template base<UseAfterUseManager>();
  }
};

}  // namespace game
