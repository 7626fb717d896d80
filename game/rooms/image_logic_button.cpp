/*
 * Puts the picture at currentIndex on the button image, and keeps the old one when the index is
 * past the list.
 */
#include "game/rooms/image_logic_button.h"

namespace game {

int ImageLogicButton::GetMaxIndex() const { return static_cast<int>(sprites.size()); }

void ImageLogicButton::Show() {
  eng::Image* image = buttonImage.Get();
  if (!image || currentIndex >= GetMaxIndex()) return;
  image->sprite = sprites[currentIndex];
}

ESCAPE_COMPONENT(ImageLogicButton);

}  // namespace game
