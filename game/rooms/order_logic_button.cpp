/*
 * Turns a click into a sound, then passes the button's identity to the Clicked subscribers.
 */
#include "game/rooms/order_logic_button.h"

#include "game/core/sound_manager.h"

namespace game {

void OrderLogicButton::OnClicked() {
  SoundManager::Play(clickSound);
  Clicked.Invoke(buttonType);
}

ESCAPE_COMPONENT(OrderLogicButton);

}  // namespace game
