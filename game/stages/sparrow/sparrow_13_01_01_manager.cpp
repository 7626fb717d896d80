#include "game/stages/sparrow/sparrow_13_01_01_manager.h"

#include "game/core/save_store_manager.h"
#include "game/core/sound_manager.h"
#include "game/rooms/escape_game_utils.h"
#include "game/ui/game_manager.h"

namespace game {

void Sparrow_13_01_01_Manager::OnCreate() { originalManager.Reset(OriginalManager::Find()); }

AnimeParameterList Sparrow_13_01_01_Manager::CreateEndingAnime() const {
  return EscapeGameUtils::CreateAnimeParam(endingSprite);
}

void Sparrow_13_01_01_Manager::Correct() {
  SetShown(inputUI, false);
  StartSequence(DoAnimation(CreateEndingAnime()));
}

// "correct" again after the ending (the check button played it at the
// answer), the clear in "Collection", then the clear dialog; no move.
void Sparrow_13_01_01_Manager::OnAnimeEnd() {
  SoundManager::Play("correct");
  if (const OriginalManager* original = originalManager.Get())
    SaveStoreManager::Save(original->GameTitle(), true, COLLECTION_FILE);
  GameManager::Instance().ShowClearDialog();
}

ESCAPE_COMPONENT(Sparrow_13_01_01_Manager);

}  // namespace game
