#include "game/core/save_store_manager.h"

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

}  // namespace game
