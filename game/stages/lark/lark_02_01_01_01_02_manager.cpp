/*
 * Lets the base class redraw first, then sets its own sprite so that this choice stands, hiding
 * beforeInputUI once item 8 is used.
 */
#include "game/stages/lark/lark_02_01_01_01_02_manager.h"

#include "game/core/data_manager.h"

namespace game {

void Lark_02_01_01_01_02_Manager::UpdateScreen() {
  LogicRoomManager::UpdateScreen();
  const bool glassesGiven = DataManager::Instance().UsedItem(Item(8));
  SetRoomSprite(glassesGiven ? afterSprite : defaultSprite);
  SetShown(beforeInputUI, !glassesGiven);
}

ESCAPE_COMPONENT(Lark_02_01_01_01_02_Manager);

}  // namespace game
