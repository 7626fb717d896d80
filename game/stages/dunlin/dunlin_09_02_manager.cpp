#include "game/stages/dunlin/dunlin_09_02_manager.h"

#include "engine/engine.h"
#include "engine/node.h"
#include "game/core/save_store_manager.h"
#include "game/core/sound_manager.h"
#include "game/ui/game_manager.h"

namespace game {

void Dunlin_09_02_Manager::OnCreate() {
  if (eng::Node* n = eng::Engine::Get().FindWithTag("Original")) originalManager.Reset(n->GetComponent<OriginalManager>());
}

// The room does not move: the clear dialog stays over the lit lamp. The
// cleared mark's key is the stage's title as its settings give it.
void Dunlin_09_02_Manager::OnAnimeEnd() {
  SoundManager::Play("correct");
  if (OriginalManager* original = originalManager.Get())
    SaveStoreManager::Save(original->GameTitle(), true, COLLECTION_FILE);
  GameManager::Instance().ShowClearDialog();
}

ESCAPE_COMPONENT(Dunlin_09_02_Manager);

}  // namespace game
