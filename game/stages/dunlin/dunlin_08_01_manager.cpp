/*
 * Draws the room from the saved use in useParam, which is only read here; each logicParams entry
 * then shows itself.
 */
#include "game/stages/dunlin/dunlin_08_01_manager.h"

namespace game {

void Dunlin_08_01_Manager::UpdateScreen() {
  const bool used = WasItemUsed(useParam);
  SetRoomSprite(used ? useParam.AfterSprite : useParam.BeforeSprite);
  SetShown(beforeZoomUI, !used);
  SetShown(afterZoomUI, used);
  for (const LogicParameter& param : logicParams) param.Show();
}

ESCAPE_COMPONENT(Dunlin_08_01_Manager);

}  // namespace game
