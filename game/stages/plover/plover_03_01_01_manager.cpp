#include "game/stages/plover/plover_03_01_01_manager.h"

#include "game/core/save_store_manager.h"
#include "game/core/sound_manager.h"
#include "game/ui/game_manager.h"

namespace game {

void Plover_03_01_01_Manager::OnCreate() { originalManager.Reset(OriginalManager::Find()); }

// "correct" again after the ending (the check played it at the answer), the
// clear in "Collection", then the clear dialog; no move.
void Plover_03_01_01_Manager::OnAnimeEnd() {
  SoundManager::Play("correct");
  if (const OriginalManager* original = originalManager.Get())
    SaveStoreManager::Save(original->GameTitle(), true, COLLECTION_FILE);
  GameManager::Instance().ShowClearDialog();
}

ESCAPE_COMPONENT(Plover_03_01_01_Manager);

}  // namespace game
