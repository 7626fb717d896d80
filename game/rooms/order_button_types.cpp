/*
 * Builds the name table once, on first use, pairing None with 0 and OrderButton1 to OrderButton10
 * with 1 to 10.
 */
#include "game/rooms/order_button_types.h"

namespace eng {

const std::vector<std::pair<std::string, int>>& EnumTraits<game::OrderButtonTypes>::Members() {
  static const std::vector<std::pair<std::string, int>> members = [] {
    std::vector<std::pair<std::string, int>> m{{"None", 0}};
    for (int i = 1; i <= 10; ++i) m.emplace_back("OrderButton" + std::to_string(i), i);
    return m;
  }();
  return members;
}

}  // namespace eng
