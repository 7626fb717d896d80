/*
 * Adds a balloon to the use room, hidden as an animation starts and back until useParam is used.
 */
#include "game/stages/egret/egret_02_01_open_manager.h"

namespace game {

void Egret_02_01_open_Manager::OnAnimeStart() { SetShown(balloon, false); }

void Egret_02_01_open_Manager::UpdateScreen() {
  UseRoomManager::UpdateScreen();
  SetShown(balloon, !WasItemUsed(useParam));
}

ESCAPE_COMPONENT(Egret_02_01_open_Manager);

}  // namespace game
