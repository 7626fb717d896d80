/*
 * Turns a click on an arrow into a direction change of RoomManager, and lets the button element be
 * switched on or off.
 */
#include "game/rooms/arrow_button.h"

#include "engine/node.h"
#include "engine/ui.h"
#include "game/rooms/room_manager.h"

namespace game {

void ArrowButton::OnClicked() { RoomManager::Instance().ChangeDirection(arrowDirection); }

void ArrowButton::SetEnabled(bool enabled) {
  if (auto* b = GetNode().GetComponent<eng::Button>()) b->interactable = enabled;
}

ESCAPE_COMPONENT(ArrowButton);

}  // namespace game

namespace eng {
// Pairs each name with its enumerator's integer value, so a new direction has to be added here as
// well as in the enum.
const std::vector<std::pair<std::string, int>>& EnumTraits<game::ArrowButton::Directions>::Members() {
  static const std::vector<std::pair<std::string, int>> m = {{"Left", 0}, {"Right", 1}, {"Down", 2}};
  return m;
}
}  // namespace eng
