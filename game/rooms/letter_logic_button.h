// A dial whose looks are strings of a text element (letters, digits).
#pragma once

#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/node.h"
#include "engine/object.h"
#include "engine/ui.h"
#include "game/rooms/logic_base_button.h"

namespace game {

class LetterLogicButton : public LogicBaseButton {
 public:
  int GetMaxIndex() const override;
  void Show() override;

  template <class D>
  static void describe(D& d) {
    d.template base<LogicBaseButton>();
    d.field("letterText", &LetterLogicButton::letterText);
    d.field("letters", &LetterLogicButton::letters);
  }

 protected:
  eng::Handle<eng::Text> letterText;
  std::vector<std::string> letters;
};

}  // namespace game
