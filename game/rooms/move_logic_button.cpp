/*
 * Moves the target node to the position at the current index; with no target or no positions,
 * nothing moves.
 */
#include "game/rooms/move_logic_button.h"

namespace game {

int MoveLogicButton::GetMaxIndex() const { return static_cast<int>(movePositions.size()); }

void MoveLogicButton::Show() {
  eng::Node* target = targetTransform.Get();
  if (!target || currentIndex >= GetMaxIndex()) return;
  target->position = movePositions[currentIndex];
}

ESCAPE_COMPONENT(MoveLogicButton);

}  // namespace game
