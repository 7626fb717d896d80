#include "game/stages/lark/lark_02_01_01_01_02_manager.h"

#include "game/core/data_manager.h"

namespace game {

void Lark_02_01_01_01_02_Manager::UpdateScreen() {
  LogicRoomManager::UpdateScreen();
  const bool specsGiven = DataManager::Instance().UsedItem(Item(8));
  SetRoomSprite(specsGiven ? afterSprite : defaultSprite);
  SetShown(beforeInputUI, !specsGiven);
}

ESCAPE_COMPONENT(Lark_02_01_01_01_02_Manager);

}  // namespace game
