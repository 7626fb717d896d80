/*
 * Ends the stage: when the base's animation finishes, it plays a sound, saves the stage's title as
 * cleared and raises the clear dialog.
 */
#include "game/stages/finch/finch_01_01_01_manager.h"

#include "engine/engine.h"
#include "engine/node.h"
#include "game/core/save_store_manager.h"
#include "game/core/sound_manager.h"
#include "game/ui/game_manager.h"

namespace game {

void Finch_01_01_01_Manager::OnCreate() {
  if (eng::Node* n = eng::Engine::Get().FindWithTag("Original"))
    originalManager.Reset(n->GetComponent<OriginalManager>());
}

void Finch_01_01_01_Manager::OnAnimeEnd() {
  SoundManager::Play("correct");
  // With no object tagged Original the save is skipped, but the dialog still appears.
  if (OriginalManager* original = originalManager.Get())
    SaveStoreManager::Save(original->GameTitle(), true, COLLECTION_FILE);
  GameManager::Instance().ShowClearDialog();
}

ESCAPE_COMPONENT(Finch_01_01_01_Manager);

}  // namespace game
