// A dial of a combination puzzle: each tap steps to its next look, and the
// last look wraps round to the first. Positions are never saved.
#pragma once

#include <string>

#include "engine/component.h"

namespace game {

class LogicBaseButton : public eng::Component {
 public:
  void OnStart() override;
  virtual void OnClicked();
  virtual int GetMaxIndex() const = 0;
  virtual void Show() = 0;

  // Back to the first position, shown.
  void ResetInput();
  int CurrentIndex() const { return currentIndex; }

  template <class D>
  static void describe(D& d) {
    d.template base<eng::Component>();
    d.field("clickSound", &LogicBaseButton::clickSound);
    d.click("OnClicked", &LogicBaseButton::OnClicked);
  }

 protected:
  int currentIndex = 0;
  std::string clickSound = "input";
};

}  // namespace game
