// One of the three arrows of the game view.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/component.h"
#include "engine/reflect.h"

namespace game {

class ArrowButton : public eng::Component {
 public:
  enum class Directions : int { Left = 0, Right = 1, Down = 2 };

  Directions arrowDirection = Directions::Left;

  void OnClicked();
  // Switches the button element's interactable state.
  void SetEnabled(bool enabled);

  template <class D>
  static void describe(D& d) {
    d.template base<eng::Component>();
    d.field("arrowDirection", &ArrowButton::arrowDirection);
    d.click("OnClicked", &ArrowButton::OnClicked);
  }
};

}  // namespace game

namespace eng {
template <>
struct EnumTraits<game::ArrowButton::Directions> {
  static constexpr const char* kName = "Directions";
  static const std::vector<std::pair<std::string, int>>& Members();
};
}  // namespace eng
