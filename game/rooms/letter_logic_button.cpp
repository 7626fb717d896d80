/*
 * Puts the string at the current index into the text element; with no element or no strings,
 * nothing changes.
 */
#include "game/rooms/letter_logic_button.h"

namespace game {

int LetterLogicButton::GetMaxIndex() const { return static_cast<int>(letters.size()); }

void LetterLogicButton::Show() {
  eng::Text* text = letterText.Get();
  if (!text || currentIndex >= GetMaxIndex()) return;
  text->text = letters[currentIndex];
}

ESCAPE_COMPONENT(LetterLogicButton);

}  // namespace game
