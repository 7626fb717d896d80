// The check button of a combination puzzle: compares its dials with the
// answer, checks the preconditions, and on success clears the puzzle's flag
// and raises Corrected. A check button without dials is a switch.
#pragma once

#include <string>
#include <vector>

#include "engine/callback_list.h"
#include "engine/component.h"
#include "engine/object.h"
#include "game/core/enums.h"
#include "game/rooms/logic_base_button.h"

namespace game {

class LogicCheckBaseButton : public eng::Component {
 public:
  using CorrectHandler = eng::CallbackList<>;
  CorrectHandler Corrected;

  virtual void OnClicked();
  // Dials back to their first positions, once per opening of the game view.
  void ResetInput();
  std::string Validate() const override;

  LogicFlags LogicFlag() const { return logicFlag; }

  template <class D>
  static void describe(D& d) {
    d.template base<eng::Component>();
    d.field("logicFlag", &LogicCheckBaseButton::logicFlag);
    d.field("buttons", &LogicCheckBaseButton::buttons);
    d.field("answers", &LogicCheckBaseButton::answers);
    d.field("correctSound", &LogicCheckBaseButton::correctSound);
    d.field("incorrectSound", &LogicCheckBaseButton::incorrectSound);
    d.field("needUsedItems", &LogicCheckBaseButton::needUsedItems);
    d.field("needClearLogics", &LogicCheckBaseButton::needClearLogics);
    d.click("OnClicked", &LogicCheckBaseButton::OnClicked);
  }

 protected:
  bool isCorrect() const;

  LogicFlags logicFlag = LogicFlags::None;
  std::vector<eng::Handle<LogicBaseButton>> buttons;
  std::vector<int> answers;
  std::string correctSound = "correct";
  std::string incorrectSound = "incorrect";
  std::vector<ItemTypes> needUsedItems;
  std::vector<LogicFlags> needClearLogics;
};

}  // namespace game
