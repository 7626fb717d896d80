/*
 * Assigns the scale entry at currentIndex outright, so steps replace each other rather than
 * multiply; an index past the list changes nothing.
 */
#include "game/rooms/scale_logic_button.h"

namespace game {

int ScaleLogicButton::GetMaxIndex() const { return static_cast<int>(scales.size()); }

void ScaleLogicButton::Show() {
  eng::Node* target = targetTransform.Get();
  if (!target || currentIndex >= GetMaxIndex()) return;
  target->scale = scales[currentIndex];
}

ESCAPE_COMPONENT(ScaleLogicButton);

}  // namespace game
