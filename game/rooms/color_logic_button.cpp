/*
 * Tints the image with the colour at currentIndex, and leaves it as it is when the index is past
 * the list.
 */
#include "game/rooms/color_logic_button.h"

namespace game {

int ColorLogicButton::GetMaxIndex() const { return static_cast<int>(colors.size()); }

void ColorLogicButton::Show() {
  eng::Image* image = colorImage.Get();
  if (!image || currentIndex >= GetMaxIndex()) return;
  image->color = colors[currentIndex];
}

ESCAPE_COMPONENT(ColorLogicButton);

}  // namespace game
