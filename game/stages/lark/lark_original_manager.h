// Stage settings of Lark and its hint selector.
#pragma once

#include <vector>

#include "game/core/original_manager.h"

namespace game {

class LarkOriginalManager : public OriginalManager {
 public:
  // The first step of the stage's progress not yet made decides the hint
  // (and, for most steps, its answer).
  std::vector<int> showHintMessage() override;

  template <class D>
  static void describe(D& d) {
    d.template base<OriginalManager>();
  }
};

}  // namespace game
