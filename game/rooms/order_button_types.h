// Identity of a pressable button of an order puzzle; None marks an empty
// entry of the entered sequence.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/reflect.h"

namespace game {

enum class OrderButtonTypes : int {
  None = 0,
  OrderButton1 = 1,
  OrderButton2 = 2,
  OrderButton3 = 3,
  OrderButton4 = 4,
  OrderButton5 = 5,
  OrderButton6 = 6,
  OrderButton7 = 7,
  OrderButton8 = 8,
  OrderButton9 = 9,
  OrderButton10 = 10,
};

}  // namespace game

namespace eng {
template <>
struct EnumTraits<game::OrderButtonTypes> {
  static constexpr const char* kName = "OrderButtonTypes";
  static const std::vector<std::pair<std::string, int>>& Members();
};
}  // namespace eng
