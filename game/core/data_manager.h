// All progress of a stage: inventory slots, item states, flag cells, and the
// transient puzzle-input reset bits. Every change goes to the save store at
// once, one whole list per key; the store writes what one tap changed in one
// durable write when the tap's handlers return.
#pragma once

#include <string>
#include <vector>

#include "engine/object.h"
#include "game/core/enums.h"
#include "game/core/scene_singleton.h"
#include "game/core/stage_save_check.h"

namespace game {

class OriginalManager;

class DataManager : public SceneSingleton<DataManager> {
 public:
  static constexpr int BELONGING_NUM = 6;  // ItemManager::MAX_ITEM_NUM
  static constexpr int ITEM_NUM = static_cast<int>(ItemTypes::MAX);
  static constexpr int FLAG_NUM = static_cast<int>(LogicFlags::Max);

  void OnCreate() override;
  // A stage scene without stage settings could never save: rejected at load.
  std::string ValidateInScene(const std::vector<eng::Node*>& sceneRoots) const override;

  void Load();
  void Save();
  void ResetData();

  void SaveBelongingItem(int index, ItemTypes type);
  void SaveItemStatus(ItemTypes type, ItemStatus status);
  void SaveFlagStatus(LogicFlags flagType, LogicStatus status);
  // A flag cell is a plain integer (sort plates keep an item number in it).
  void SaveFlagStatus(LogicFlags flagType, int value) { SaveFlagStatus(flagType, static_cast<LogicStatus>(value)); }

  ItemTypes GetBelongingItem(int index) const;
  LogicStatus GetFlagStatus(LogicFlags flagType) const;
  bool IsClearFlag(LogicFlags flagType) const;
  bool GotItem(ItemTypes type) const;
  bool BelongItem(ItemTypes type) const;
  bool UsedItem(ItemTypes type) const;
  // Public read of an item's state (tests, scripts, hint selectors).
  ItemStatus GetItemStatus(ItemTypes type) const { return getItemStatus(type); }

  void SaveSoundSetting(bool isSoundOff);
  bool LoadSoundSetting() const;
  void SaveGameStarted(bool isStarted);
  bool LoadGameStarted() const;
  // The hot-spot reveal option, kept beside the sound setting; off when
  // absent.
  void SaveHotSpotReveal(bool on);
  bool LoadHotSpotReveal() const;

  void ResetInput();
  void SaveInput(LogicFlags flagType);
  bool NeedReset(LogicFlags flagType) const;

  OriginalManager* GetOriginalManager() const;
  const std::string& FilePath() const { return filePath; }

  template <class D>
  static void describe(D& d) {
    d.template base<SceneSingleton<DataManager>>();
  }

 private:
  static constexpr const char* SAVE_KEY_DATA_CREATED = STAGE_KEY_DATA_CREATED;
  static constexpr const char* SAVE_KEY_ITEM_BELONGING = STAGE_KEY_ITEM_BELONGING;
  static constexpr const char* SAVE_KEY_ITEM_STATUS = STAGE_KEY_ITEM_STATUS;
  static constexpr const char* SAVE_KEY_FLAG_STATUS = STAGE_KEY_FLAG_STATUS;
  static constexpr const char* SAVE_KEY_SOUND_SETTINGS = "sound_setting";
  static constexpr const char* SAVE_KEY_GAME_STARTED = "is_game_started";
  static constexpr const char* SAVE_KEY_HOTSPOT_REVEAL = "hotspot_reveal";

  ItemStatus getItemStatus(ItemTypes type) const;
  bool canSave() const;
  void clearLists();
  // A first start: the stage's defaults, written with its first change.
  void createData();

  std::vector<ItemTypes> belongingItems;
  std::vector<ItemStatus> itemStatus;
  std::vector<LogicStatus> flagStatus;
  std::vector<bool> resetList;
  eng::Handle<OriginalManager> originalManager;
  std::string filePath;
};

}  // namespace game
