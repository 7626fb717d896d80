/*
 * Redraws the view: base picture first, then each logic parameter in list order.
 */
#include "game/stages/dunlin/dunlin_02_04_01_manager.h"

namespace game {

void Dunlin_02_04_01_Manager::UpdateScreen() {
  SetRoomSprite(defaultSprite);
  for (const LogicParameter& param : logicParams) param.Show();
}

ESCAPE_COMPONENT(Dunlin_02_04_01_Manager);

}  // namespace game
