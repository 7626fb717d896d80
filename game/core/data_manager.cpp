/*
 * Keeps a stage's progress in memory as three lists, for inventory slots, item states and flags,
 * and copies changes to the stage's save file. OnCreate finds the file's path and then loads the
 * lists or creates them; after that the setters change memory first and write the whole list out.
 * Without a path the lists work the same but nothing is stored, and the settings read as false.
 * The reset marks are separate and live in memory only.
 */
#include "game/core/data_manager.h"

#include "engine/log.h"
#include "game/core/original_manager.h"
#include "game/core/save_store_manager.h"

namespace game {

void DataManager::OnCreate() {
  dontDestroyObject = false;
  SceneSingleton<DataManager>::OnCreate();
  if (OriginalManager* original = OriginalManager::Find()) {
    originalManager.Reset(original);
    filePath = original->SaveDataDir();
  } else {
    eng::LogInfo("DataManager: no stage settings (node tagged \"Original\"); progress is kept in memory only");
  }
  // The path must be known by now, and the file is checked before Load reads from it.
  if (canSave()) SaveStoreManager::CheckStageFile(filePath);
  Load();
  ResetInput();
}

// An empty answer means the scene passes; one OriginalManager found under any of the roots is
// enough.
std::string DataManager::ValidateInScene(const std::vector<eng::Node*>& sceneRoots) const {
  for (eng::Node* root : sceneRoots)
    if (OriginalManager::FindIn(*root)) return {};
  return "the scene has no node tagged \"Original\" with stage settings (an OriginalManager): the stage could "
         "not save its progress";
}

// An empty path is what stands for memory-only progress; every access to the store in this class
// is guarded by this test.
bool DataManager::canSave() const { return !filePath.empty(); }

void DataManager::Load() {
  // A file mended on load is one write.
  SaveStoreManager::Batch batch;
  // The created key tells a file that holds progress from one that does not. Without it the lists
  // start out cleared.
  if (!canSave() || !SaveStoreManager::KeyExists(SAVE_KEY_DATA_CREATED, filePath)) {
    createData();
    return;
  }
  // A missing list is read as an empty one. The setters index up to the fixed counts, so the lists
  // must have their full length once mended.
  StageLists lists{SaveStoreManager::Load(SAVE_KEY_ITEM_BELONGING, filePath, std::vector<ItemTypes>{}),
                   SaveStoreManager::Load(SAVE_KEY_ITEM_STATUS, filePath, std::vector<ItemStatus>{}),
                   SaveStoreManager::Load(SAVE_KEY_FLAG_STATUS, filePath, std::vector<LogicStatus>{})};
  const std::vector<std::string> mends = MendStageLists(lists);
  belongingItems = std::move(lists.belonging);
  itemStatus = std::move(lists.itemStatus);
  flagStatus = std::move(lists.flagStatus);
  if (mends.empty()) return;
  for (const std::string& mend : mends) eng::LogError("DataManager: save file '{}': {}", filePath, mend);
  // Written back only when something was mended, so an intact file is not rewritten by loading it.
  Save();
}

void DataManager::Save() {
  if (!canSave()) return;
  // Groups the three saves below, so the lists reach storage together.
  SaveStoreManager::Batch batch;
  SaveStoreManager::Save(SAVE_KEY_ITEM_BELONGING, belongingItems, filePath);
  SaveStoreManager::Save(SAVE_KEY_ITEM_STATUS, itemStatus, filePath);
  SaveStoreManager::Save(SAVE_KEY_FLAG_STATUS, flagStatus, filePath);
}

// Clears only the three lists. The sound, game-started and hot spot settings stay in the file, as
// does the created key.
void DataManager::ResetData() {
  clearLists();
  Save();
}

// Gives each list its full fixed length, which the index checks in the setters count on.
void DataManager::clearLists() {
  belongingItems.assign(BELONGING_NUM, ItemTypes::None);
  itemStatus.assign(ITEM_NUM, ItemStatus::None);
  flagStatus.assign(FLAG_NUM, LogicStatus::None);
}

void DataManager::createData() {
  clearLists();
  if (!canSave()) return;
  // The new file holds what a missing one reads as: it reaches storage with
  // the stage's first real change (Start, a setting), in that same write.
  SaveStoreManager::SaveWithNextChange(SAVE_KEY_ITEM_BELONGING, belongingItems, filePath);
  SaveStoreManager::SaveWithNextChange(SAVE_KEY_ITEM_STATUS, itemStatus, filePath);
  SaveStoreManager::SaveWithNextChange(SAVE_KEY_FLAG_STATUS, flagStatus, filePath);
  SaveStoreManager::SaveWithNextChange(SAVE_KEY_DATA_CREATED, true, filePath);
}

// An index outside the slots is logged and changes nothing. A valid one takes effect in memory
// even when there is no file.
void DataManager::SaveBelongingItem(int index, ItemTypes type) {
  if (index < 0 || index >= BELONGING_NUM) {
    eng::LogInfo("DataManager: slot {} does not exist; not saved", index);
    return;
  }
  belongingItems[index] = type;
  if (canSave()) SaveStoreManager::Save(SAVE_KEY_ITEM_BELONGING, belongingItems, filePath);
}

// The item's numeric value is its index in itemStatus, so reordering ItemTypes would change the
// meaning of saved files. Flags work the same way.
void DataManager::SaveItemStatus(ItemTypes type, ItemStatus status) {
  const int i = ToInt(type);
  if (i < 0 || i >= ITEM_NUM) {
    eng::LogInfo("DataManager: item {} has no state; not saved", i);
    return;
  }
  itemStatus[i] = status;
  if (canSave()) SaveStoreManager::Save(SAVE_KEY_ITEM_STATUS, itemStatus, filePath);
}

void DataManager::SaveFlagStatus(LogicFlags flagType, LogicStatus status) {
  const int i = ToInt(flagType);
  if (i < 0 || i >= FLAG_NUM) {
    eng::LogInfo("DataManager: flag {} has no cell; not saved", i);
    return;
  }
  flagStatus[i] = status;
  if (canSave()) SaveStoreManager::Save(SAVE_KEY_FLAG_STATUS, flagStatus, filePath);
}

ItemTypes DataManager::GetBelongingItem(int index) const {
  // Checks the list's real size, not the constant, so a read before the lists are filled gives
  // None.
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
// Stays true after the item has been used, whereas BelongItem holds only while its state is
// Belonging.
bool DataManager::GotItem(ItemTypes type) const { return getItemStatus(type) != ItemStatus::None; }
bool DataManager::BelongItem(ItemTypes type) const { return getItemStatus(type) == ItemStatus::Belonging; }
bool DataManager::UsedItem(ItemTypes type) const { return getItemStatus(type) == ItemStatus::Used; }

void DataManager::SaveSoundSetting(bool isSoundOff) {
  if (canSave()) SaveStoreManager::Save(SAVE_KEY_SOUND_SETTINGS, isSoundOff, filePath);
}
// False both without a save file and when the setting was never stored. The other two settings are
// read the same way.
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

// Marks every flag as needing a reset; SaveInput then takes the mark off one flag at a time.
void DataManager::ResetInput() { resetList.assign(FLAG_NUM, true); }

// Despite its name it writes nothing to storage: it only clears the flag's reset mark until the
// next ResetInput.
void DataManager::SaveInput(LogicFlags flagType) {
  const int i = ToInt(flagType);
  if (i >= 0 && i < static_cast<int>(resetList.size())) resetList[i] = false;
}

// A flag without a cell never needs a reset.
bool DataManager::NeedReset(LogicFlags flagType) const {
  const int i = ToInt(flagType);
  return i >= 0 && i < static_cast<int>(resetList.size()) && resetList[i];
}

// Null if OnCreate found no stage settings, so callers have to check.
OriginalManager* DataManager::GetOriginalManager() const { return originalManager.Get(); }

ESCAPE_COMPONENT(DataManager);

}  // namespace game
