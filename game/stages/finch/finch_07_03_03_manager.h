// The washstand's pipe under the basin: the wrench frees the stuck valve,
// then the valve wheel goes on. The two uses on one spot of the library
// (UseAfterUseManager), both hot spots required.
#pragma once

#include <string>

#include "engine/object.h"
#include "game/rooms/use_after_use_manager.h"

namespace game {

class Finch_07_03_03_Manager : public UseAfterUseManager {
 public:
  std::string Validate() const override;

  template <class D>
  static void describe(D& d) {
    d.template base<UseAfterUseManager>();
  }
};

}  // namespace game
