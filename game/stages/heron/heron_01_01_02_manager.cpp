#include "game/stages/heron/heron_01_01_02_manager.h"

#include "game/core/save_store_manager.h"
#include "game/core/sound_manager.h"
#include "game/ui/game_manager.h"

namespace game {

void Heron_01_01_02_Manager::OnCreate() { originalManager.Reset(OriginalManager::Find()); }

// The check button played "correct" when the answer was accepted; the clear
// plays it once more.
void Heron_01_01_02_Manager::OnAnimeEnd() {
  SoundManager::Play("correct");
  if (OriginalManager* original = originalManager.Get())
    SaveStoreManager::Save(original->GameTitle(), true, COLLECTION_FILE);
  GameManager::Instance().ShowClearDialog();
}

ESCAPE_COMPONENT(Heron_01_01_02_Manager);

}  // namespace game
