/*
 * Lets the get view draw itself, then, once item 20 is used, replaces its picture and swaps
 * zoomHandle for zoomBox.
 */
#include "game/stages/plover/plover_02_02_03_manager.h"

#include "game/core/data_manager.h"

namespace game {

void Plover_02_02_03_Manager::UpdateScreen() {
  GetRoomManager::UpdateScreen();
  const bool knobFitted = DataManager::Instance().UsedItem(Item(20));
  if (knobFitted) SetRoomSprite(after2Sprite);
  SetShown(zoomHandle, !knobFitted);
  SetShown(zoomBox, knobFitted);
}

ESCAPE_COMPONENT(Plover_02_02_03_Manager);

}  // namespace game
