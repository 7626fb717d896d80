// Open and close the help (how to play) dialog.
#pragma once

#include "engine/component.h"

namespace game {

class HelpOpenButton : public eng::Component {
 public:
  void OnClicked();
  template <class D>
  static void describe(D& d) {
    d.template base<eng::Component>();
    d.click("OnClicked", &HelpOpenButton::OnClicked);
  }
};

class HelpCloseButton : public eng::Component {
 public:
  void OnClicked();
  template <class D>
  static void describe(D& d) {
    d.template base<eng::Component>();
    d.click("OnClicked", &HelpCloseButton::OnClicked);
  }
};

}  // namespace game
