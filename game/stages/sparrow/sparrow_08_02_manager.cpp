/*
 * Picks one of four pictures by the lantern count, asked anew at each UpdateScreen.
 */
#include "game/stages/sparrow/sparrow_08_02_manager.h"

namespace game {

void Sparrow_08_02_Manager::OnCreate() { originalManager.Reset(SparrowOriginalManager::Find()); }

void Sparrow_08_02_Manager::UpdateScreen() {
  const SparrowOriginalManager* lamps = originalManager.Get();
  // A missing stage manager counts as 0 and so gives s0Sprite, like no lantern lit.
  switch (lamps ? lamps->GetLampCount() : 0) {
    case 3:
      SetRoomSprite(s3Sprite);
      break;
    case 2:
      SetRoomSprite(s2Sprite);
      break;
    case 1:
      SetRoomSprite(s1Sprite);
      break;
    default:
      SetRoomSprite(s0Sprite);
      break;
  }
}

ESCAPE_COMPONENT(Sparrow_08_02_Manager);

}  // namespace game
