/*
 * Maps the dial's currentIndex to a world rotation; a missing node or an index past the list
 * leaves the rotation as it is.
 */
#include "game/rooms/round_logic_button.h"

namespace game {

int RoundLogicButton::GetMaxIndex() const { return static_cast<int>(degrees.size()); }

void RoundLogicButton::Show() {
  eng::Node* target = targetTransform.Get();
  if (!target || currentIndex >= GetMaxIndex()) return;
  target->SetWorldRotation(degrees[currentIndex]);
}

ESCAPE_COMPONENT(RoundLogicButton);

}  // namespace game
