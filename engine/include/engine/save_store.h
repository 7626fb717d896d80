// Key-value save store: typed values under string keys, one JSON file per
// store file name, in one data directory.
//
// Durability: Set() returns only after the new file content is on storage.
// Atomicity: the file is replaced by rename; the previous good file is kept
// as NAME.json.bak, so a crash at any moment leaves the old or the new
// content, never a torn file. A damaged file is logged and the last good
// copy is read instead; the call's default is used only when no good copy
// exists. Reading never throws for damaged data.
//
// File names come from scene data and saved values, so only plain names are
// accepted (IsPlainName); anything else throws SaveStoreError.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace eng {

class SaveStoreError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

using SaveValue = std::variant<bool, std::string, std::vector<int>>;

class SaveStore {
 public:
  explicit SaveStore(std::filesystem::path dataDir);
  ~SaveStore();
  SaveStore(const SaveStore&) = delete;
  SaveStore& operator=(const SaveStore&) = delete;

  const std::filesystem::path& Dir() const { return dir_; }

  // A plain name: not empty, at most 100 bytes, no '/', '\\', no control
  // characters, not "." or "..", no leading '.', valid UTF-8 (some mobile
  // file systems refuse other names).
  static bool IsPlainName(std::string_view name);

  // The value under key, or def when the file or key does not exist. A value
  // of another type reads as def and is logged.
  bool GetBool(std::string_view file, std::string_view key, bool def);
  std::string GetString(std::string_view file, std::string_view key, std::string def);
  std::vector<int> GetInts(std::string_view file, std::string_view key, std::vector<int> def);
  bool Has(std::string_view file, std::string_view key);

  // Stores value under key (creating the file), durable before returning.
  void Set(std::string_view file, std::string_view key, SaveValue value);

  // Drops cached file contents so the next read goes to storage (tests that
  // simulate a restart in one process).
  void ForgetCache();

  // Called after each completed durable write, with the file name. Fault
  // tests use it to stop the process after write k.
  void SetWriteObserver(std::function<void(std::string_view file)> observer);

  // From now on writes change the store's memory only and never reach
  // storage (files not read yet are still read from it). For tools that play
  // a stage through many states, such as the stage checker: nothing they
  // save is meant to last, and a player's save they start from stays as it
  // was. The observer is not called for such writes: none is durable.
  void KeepWritesInMemory() { memoryOnly_ = true; }

 private:
  struct File;
  File& load(std::string_view file);
  // Replaces the file on storage with content; sets installed once the new
  // content has been renamed into place (even if a later step fails).
  void write(std::string_view file, File& content, bool& installed);

  std::filesystem::path dir_;
  int dirFd_ = -1;  // kept open: every write ends with an fsync of it
  std::map<std::string, std::unique_ptr<File>, std::less<>> cache_;
  std::function<void(std::string_view)> observer_;
  bool memoryOnly_ = false;
};

}  // namespace eng
