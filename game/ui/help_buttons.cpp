/*
 * Buttons that play a sound and then show or hide the help dialog through GameManager, which logs
 * a dialog the scene lacks.
 */
#include "game/ui/help_buttons.h"

#include "game/core/sound_manager.h"
#include "game/ui/game_manager.h"

namespace game {

void HelpOpenButton::OnClicked() {
  SoundManager::Play("button");
  GameManager::Instance().ShowHelpDialog();
}

void HelpCloseButton::OnClicked() {
  SoundManager::Play("cancel");
  GameManager::Instance().HideHelpDialog();
}

ESCAPE_COMPONENT(HelpOpenButton);
ESCAPE_COMPONENT(HelpCloseButton);

}  // namespace game
