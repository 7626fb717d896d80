#include "game/core/data_manager.h"

#include "engine/log.h"
#include "game/core/original_manager.h"
#include "game/core/save_store_manager.h"

namespace game {

namespace {

// A list read from a file may be missing or short: pad it with defaults so
// every query and save works on the full length.
template <class E>
void PadTo(std::vector<E>& list, int length, E def) {
  if (static_cast<int>(list.size()) < length) list.resize(length, def);
}

}  // namespace

void DataManager::OnCreate() {
  dontDestroyObject = false;
  SceneSingleton<DataManager>::OnCreate();
  if (OriginalManager* original = OriginalManager::Find()) {
    originalManager.Reset(original);
    filePath = original->SaveDataDir();
  } else {
    eng::LogInfo("DataManager: no stage settings (node tagged \"Original\"); progress is kept in memory only");
  }
  Load();
  ResetInput();
}

bool DataManager::canSave() const { return !filePath.empty(); }

void DataManager::Load() {
  if (!canSave() || !SaveStoreManager::KeyExists(SAVE_KEY_DATA_CREATED, filePath)) {
    ResetData();
    if (canSave()) SaveStoreManager::Save(SAVE_KEY_DATA_CREATED, true, filePath);
    return;
  }
  belongingItems = SaveStoreManager::Load(SAVE_KEY_ITEM_BELONGING, filePath, std::vector<ItemTypes>{});
  itemStatus = SaveStoreManager::Load(SAVE_KEY_ITEM_STATUS, filePath, std::vector<ItemStatus>{});
  flagStatus = SaveStoreManager::Load(SAVE_KEY_FLAG_STATUS, filePath, std::vector<LogicStatus>{});
  PadTo(belongingItems, BELONGING_NUM, ItemTypes::None);
  PadTo(itemStatus, ITEM_NUM, ItemStatus::None);
  PadTo(flagStatus, FLAG_NUM, LogicStatus::None);
}

void DataManager::Save() {
  if (!canSave()) return;
  SaveStoreManager::Save(SAVE_KEY_ITEM_BELONGING, belongingItems, filePath);
  SaveStoreManager::Save(SAVE_KEY_ITEM_STATUS, itemStatus, filePath);
  SaveStoreManager::Save(SAVE_KEY_FLAG_STATUS, flagStatus, filePath);
}

void DataManager::ResetData() {
  belongingItems.assign(BELONGING_NUM, ItemTypes::None);
  itemStatus.assign(ITEM_NUM, ItemStatus::None);
  flagStatus.assign(FLAG_NUM, LogicStatus::None);
  Save();
}

void DataManager::SaveBelongingItem(int index, ItemTypes type) {
  if (index < 0 || index >= BELONGING_NUM) {
    eng::LogInfo("DataManager: slot {} does not exist; not saved", index);
    return;
  }
  PadTo(belongingItems, BELONGING_NUM, ItemTypes::None);
  belongingItems[index] = type;
  if (canSave()) SaveStoreManager::Save(SAVE_KEY_ITEM_BELONGING, belongingItems, filePath);
}

void DataManager::SaveItemStatus(ItemTypes type, ItemStatus status) {
  const int i = ToInt(type);
  if (i < 0 || i >= ITEM_NUM) {
    eng::LogInfo("DataManager: item {} has no state; not saved", i);
    return;
  }
  PadTo(itemStatus, ITEM_NUM, ItemStatus::None);
  itemStatus[i] = status;
  if (canSave()) SaveStoreManager::Save(SAVE_KEY_ITEM_STATUS, itemStatus, filePath);
}

void DataManager::SaveFlagStatus(LogicFlags flagType, LogicStatus status) {
  const int i = ToInt(flagType);
  if (i < 0 || i >= FLAG_NUM) {
    eng::LogInfo("DataManager: flag {} has no cell; not saved", i);
    return;
  }
  PadTo(flagStatus, FLAG_NUM, LogicStatus::None);
  flagStatus[i] = status;
  if (canSave()) SaveStoreManager::Save(SAVE_KEY_FLAG_STATUS, flagStatus, filePath);
}

ItemTypes DataManager::GetBelongingItem(int index) const {
  if (index < 0 || index >= static_cast<int>(belongingItems.size())) return ItemTypes::None;
  const ItemTypes t = belongingItems[index];
  // A value no item has (a hand-edited file) reads as an empty slot.
  return ToInt(t) >= 0 && ToInt(t) < ITEM_NUM ? t : ItemTypes::None;
}

ItemStatus DataManager::getItemStatus(ItemTypes type) const {
  const int i = ToInt(type);
  if (i < 0 || i >= static_cast<int>(itemStatus.size())) return ItemStatus::None;
  return itemStatus[i];
}

LogicStatus DataManager::GetFlagStatus(LogicFlags flagType) const {
  const int i = ToInt(flagType);
  if (i < 0 || i >= static_cast<int>(flagStatus.size())) return LogicStatus::None;
  return flagStatus[i];
}

bool DataManager::IsClearFlag(LogicFlags flagType) const { return GetFlagStatus(flagType) == LogicStatus::Clear; }
bool DataManager::GotItem(ItemTypes type) const { return getItemStatus(type) != ItemStatus::None; }
bool DataManager::BelongItem(ItemTypes type) const { return getItemStatus(type) == ItemStatus::Belonging; }
bool DataManager::UsedItem(ItemTypes type) const { return getItemStatus(type) == ItemStatus::Used; }

void DataManager::SaveSoundSetting(bool isSoundOff) {
  if (canSave()) SaveStoreManager::Save(SAVE_KEY_SOUND_SETTINGS, isSoundOff, filePath);
}
bool DataManager::LoadSoundSetting() const {
  return canSave() && SaveStoreManager::Load(SAVE_KEY_SOUND_SETTINGS, filePath, false);
}
void DataManager::SaveGameStarted(bool isStarted) {
  if (canSave()) SaveStoreManager::Save(SAVE_KEY_GAME_STARTED, isStarted, filePath);
}
bool DataManager::LoadGameStarted() const {
  return canSave() && SaveStoreManager::Load(SAVE_KEY_GAME_STARTED, filePath, false);
}

void DataManager::SaveHotSpotReveal(bool on) {
  if (canSave()) SaveStoreManager::Save(SAVE_KEY_HOTSPOT_REVEAL, on, filePath);
}
bool DataManager::LoadHotSpotReveal() const {
  return canSave() && SaveStoreManager::Load(SAVE_KEY_HOTSPOT_REVEAL, filePath, false);
}

void DataManager::ResetInput() { resetList.assign(FLAG_NUM, true); }

void DataManager::SaveInput(LogicFlags flagType) {
  const int i = ToInt(flagType);
  if (i >= 0 && i < static_cast<int>(resetList.size())) resetList[i] = false;
}

bool DataManager::NeedReset(LogicFlags flagType) const {
  const int i = ToInt(flagType);
  return i >= 0 && i < static_cast<int>(resetList.size()) && resetList[i];
}

OriginalManager* DataManager::GetOriginalManager() const { return originalManager.Get(); }

ESCAPE_COMPONENT(DataManager);

}  // namespace game
