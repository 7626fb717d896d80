/*
 * Draws the wall from the foods used, latest meal first: with 14 and 15 both used, after2Sprite is
 * chosen.
 */
#include "game/stages/lark/lark_05_manager.h"

#include "game/core/data_manager.h"

namespace game {

void Lark_05_Manager::UpdateScreen() {
  const DataManager& data = DataManager::Instance();
  // Decides both the picture and zoomCowArea, so they can't disagree.
  const bool cowGone = data.UsedItem(Item(17));
  if (cowGone)
    SetRoomSprite(after3Sprite);
  else if (data.UsedItem(Item(15)))
    SetRoomSprite(after2Sprite);
  else if (data.UsedItem(Item(14)))
    SetRoomSprite(after1Sprite);
  else
    SetRoomSprite(beforeSprite);
  SetShown(handleImage, data.UsedItem(Item(18)));
  SetShown(zoomCowArea, !cowGone);
}

ESCAPE_COMPONENT(Lark_05_Manager);

}  // namespace game
