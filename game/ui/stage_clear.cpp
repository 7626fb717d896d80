/*
 * Records and announces the clear of a stage, and detects a last lock left open without that
 * record.
 */
#include "game/ui/stage_clear.h"

#include "game/core/data_manager.h"
#include "game/core/original_manager.h"
#include "game/core/save_store_manager.h"
#include "game/core/sound_manager.h"
#include "game/ui/game_manager.h"

namespace game {

void ClearStage(const OriginalManager* original) {
  SoundManager::Play("correct");
  if (original) SaveStoreManager::Save(original->GameTitle(), true, COLLECTION_FILE);
  GameManager::Instance().ShowClearDialog();
}

bool ClearCutShort(const OriginalManager* original, LogicFlags lastLock) {
  // Reads the mark ClearStage writes, under the same title and file; a missing mark loads as
  // false.
  return original && lastLock != LogicFlags::None && DataManager::Instance().IsClearFlag(lastLock) &&
         !SaveStoreManager::Load(original->GameTitle(), COLLECTION_FILE, false);
}

}  // namespace game
