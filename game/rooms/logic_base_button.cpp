/*
 * Steps the index, wraps it to 0 and has the subclass draw it; OnStart zeroes the index without
 * calling Show.
 */
#include "game/rooms/logic_base_button.h"

#include "game/core/sound_manager.h"

namespace game {

void LogicBaseButton::OnStart() { currentIndex = 0; }

void LogicBaseButton::OnClicked() {
  SoundManager::Play(clickSound);
  ++currentIndex;
  if (currentIndex >= GetMaxIndex()) currentIndex = 0;
  Show();
}

void LogicBaseButton::ResetInput() {
  currentIndex = 0;
  Show();
}

ESCAPE_ABSTRACT_COMPONENT(LogicBaseButton);

}  // namespace game
