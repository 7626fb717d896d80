// Typed values under string keys in named files of the engine's save store.
// A Save is read back at once and written when the tap (or frame, or Batch)
// that made it ends.
#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/save_store.h"

namespace game {

// The file shared by every stage: stage title -> cleared.
inline constexpr const char* COLLECTION_FILE = "Collection";

class SaveStoreManager {
 public:
  SaveStoreManager() = delete;

  template <class T>
  static T Load(const std::string& key, const std::string& filePath, T defaultValue) {
    if (!usable(filePath)) return defaultValue;
    eng::SaveStore& store = eng::Engine::Get().Saves();
    if constexpr (std::is_same_v<T, bool>) {
      return store.GetBool(filePath, key, defaultValue);
    } else if constexpr (std::is_same_v<T, std::string>) {
      return store.GetString(filePath, key, std::move(defaultValue));
    } else {
      using E = typename T::value_type;
      static_assert(std::is_enum_v<E> || std::is_same_v<E, int>, "lists of enumerations or ints");
      if (!store.Has(filePath, key)) return defaultValue;
      std::vector<int> raw = store.GetInts(filePath, key, {});
      T out;
      out.reserve(raw.size());
      for (int v : raw) out.push_back(static_cast<E>(v));
      return out;
    }
  }

  template <class T>
  static void Save(const std::string& key, const T& param, const std::string& filePath) {
    if (!usable(filePath)) return;
    eng::Engine::Get().Saves().Set(filePath, key, toValue(param));
  }
  // Saves a value that restates what a missing file reads as (a stage's
  // defaults on its first start): it is written with the file's next
  // change, so a first start that changes nothing writes nothing.
  template <class T>
  static void SaveWithNextChange(const std::string& key, const T& param, const std::string& filePath) {
    if (!usable(filePath)) return;
    eng::Engine::Get().Saves().SetCarried(filePath, key, toValue(param));
  }
  static void Save(const std::string& key, const char* param, const std::string& filePath) {
    Save(key, std::string(param), filePath);
  }

  static bool KeyExists(const std::string& key, const std::string& filePath);

  // Saves made while one is alive are written together when the outermost
  // ends (the engine already holds one over every tap and frame; this makes
  // a compound change one write wherever it is called from).
  class Batch {
   public:
    Batch() : batch_(eng::Engine::Get().Saves()) {}

   private:
    eng::SaveStore::Batch batch_;
  };

  // filePath is a stage's save file: its lists are checked on every read
  // (a damaged copy makes the store read the backup), and "Collection" is
  // written before it when one tap changes both, so a stop between the two
  // writes can lose a stage file's step but never a clear.
  static void CheckStageFile(const std::string& filePath);

 private:
  // A file name that the store refuses (empty or not a plain name) is a
  // content error: logged, and the call does nothing.
  static bool usable(const std::string& filePath);
  template <class T>
  static eng::SaveValue toValue(const T& param) {
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string>) {
      return param;
    } else {
      std::vector<int> raw;
      raw.reserve(param.size());
      for (auto v : param) raw.push_back(static_cast<int>(v));
      return raw;
    }
  }
};

}  // namespace game
