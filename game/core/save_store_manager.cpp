/*
 * Checks the file name before the engine's save store is touched; a refused name makes KeyExists
 * answer false and CheckStageFile set up nothing.
 */
#include "game/core/save_store_manager.h"

#include "game/core/stage_save_check.h"

namespace game {

bool SaveStoreManager::usable(const std::string& filePath) {
  if (eng::SaveStore::IsPlainName(filePath)) return true;
  eng::LogInfo("SaveStoreManager: '{}' is not a usable save file name; nothing is read or written", filePath);
  return false;
}

bool SaveStoreManager::KeyExists(const std::string& key, const std::string& filePath) {
  if (!usable(filePath)) return false;
  return eng::Engine::Get().Saves().Has(filePath, key);
}

void SaveStoreManager::CheckStageFile(const std::string& filePath) {
  if (!usable(filePath)) return;
  eng::SaveStore& store = eng::Engine::Get().Saves();
  store.WriteFirst(COLLECTION_FILE);
  // StageSaveProblem accepts a file without the data-created key, so a stage not yet started
  // passes.
  store.SetValidator(filePath, StageSaveProblem);
}

}  // namespace game
