// Key-value save store: typed values under string keys, one JSON file per
// store file name, in one data directory.
//
// Batches: while a Batch is open, Set only changes memory (reads see the new
// value at once) and marks the file changed; Commit, or the end of the
// outermost Batch, writes every changed file once. The engine keeps a batch
// open over each input event and each frame, so one tap is one durable write
// per file it changed, whatever it changed. Outside a batch, Set commits at
// once. A Set of the value already held changes nothing.
//
// Durability: a commit returns only after the new file contents are on
// storage. Atomicity: a file is replaced by rename; the previous good file is
// kept as NAME.json.bak, so a stop at any moment leaves the old or the new
// content of each file, never a torn file or half a batch of one file. When
// one commit writes several files, those named by WriteFirst go first.
//
// Failure: a write that fails (a full or read-only disk) leaves the files on
// storage as they were and keeps the changes in memory, still to be written;
// the store is Failing() until a commit writes everything. While failing,
// a commit retries only once something changed again (or when forced), so a
// full disk costs no work per frame.
//
// Reading: a damaged file, or one its validator rejects, is logged and the
// last good copy (the .bak) is read instead; when no copy is good, the
// damaged one that parsed is read as far as it goes (the caller clamps what
// it must), else the call's default. A .bak is only ever replaced by a file
// that parsed and passed the validator. Reading never throws for damaged data.
//
// Links: the store never follows a symbolic link in the data directory (a
// link named like a save file, its temporary or its backup is read as
// damaged and replaced, never written through).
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
using SaveValues = std::map<std::string, SaveValue, std::less<>>;

class SaveStore {
 public:
  explicit SaveStore(std::filesystem::path dataDir);
  ~SaveStore();
  SaveStore(const SaveStore&) = delete;
  SaveStore& operator=(const SaveStore&) = delete;

  const std::filesystem::path& Dir() const { return dir_; }

  // Takes the directory for this store alone (an advisory lock, held until
  // the store closes), so that two games never write the same saves. False
  // when another store, in any process, holds it.
  bool TryLock();

  // A plain name: not empty, at most 100 bytes, no '/', '\\', no control
  // characters, not "." or "..", no leading '.', valid UTF-8 (some mobile
  // file systems refuse other names).
  static bool IsPlainName(std::string_view name);
  // Why name is not plain ("it contains a path separator"), or "".
  static std::string NameProblem(std::string_view name);

  // The value under key, or def when the file or key does not exist. A value
  // of another type reads as def and is logged. Pending changes are read.
  bool GetBool(std::string_view file, std::string_view key, bool def);
  std::string GetString(std::string_view file, std::string_view key, std::string def);
  std::vector<int> GetInts(std::string_view file, std::string_view key, std::vector<int> def);
  bool Has(std::string_view file, std::string_view key);

  // Stores value under key (creating the file). Outside a batch it is
  // durable before returning and a failed write throws SaveStoreError (the
  // change stays in memory and is retried by the next commit).
  void Set(std::string_view file, std::string_view key, SaveValue value);
  // Stores value under key in memory only; it is written with the next Set
  // that changes the file (never, if none comes).
  void SetCarried(std::string_view file, std::string_view key, SaveValue value);

  // Collects the changes of its lifetime into one commit at its end (the
  // end of the outermost one, when batches nest). A failure there is logged
  // and shows in Failing(); it never throws.
  class Batch {
   public:
    explicit Batch(SaveStore& store);
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

   private:
    SaveStore* store_;
  };

  // Writes every changed file now. False when a write failed (logged; the
  // files after it wait too). While failing, nothing is tried unless a value
  // changed since the last attempt or force is set.
  bool Commit(bool force = false);
  bool HasPending() const;
  // A write has failed and not every change has been written since.
  bool Failing() const { return failing_; }
  // The message of the last failed write.
  const std::string& LastError() const { return lastError_; }

  // In a commit that writes several files, file goes before the others
  // (files named earlier first).
  void WriteFirst(std::string file);

  // Checks the content of file on every read of a copy from storage and
  // before a copy may become the backup: returns why the content is
  // damaged, or "" when it is good. Drops a cached copy without pending
  // changes or carried values, so the next read is checked.
  void SetValidator(std::string file, std::function<std::string(const SaveValues&)> check);

  // Drops cached file contents, pending changes included, so the next read
  // goes to storage (tests that simulate a restart in one process).
  void ForgetCache();

  // Called after each completed durable write, with the file name. Fault
  // tests use it to stop the process after write k.
  void SetWriteObserver(std::function<void(std::string_view file)> observer);

  // From now on changes stay in the store's memory and never reach storage
  // (files not read yet are still read from it). For tools that play a stage
  // through many states, such as the stage checker: nothing they save is
  // meant to last, and a player's save they start from stays as it was. No
  // write is durable, so the observer is not called.
  void KeepWritesInMemory() { memoryOnly_ = true; }

 private:
  struct File;
  File& load(std::string_view file);
  std::string problemOf(std::string_view file, const SaveValues& values) const;
  // Replaces the file on storage with its content in memory.
  void write(std::string_view file, File& content);
  // Changes key in memory; false when it held value already.
  bool change(std::string_view file, File& f, std::string_view key, SaveValue value);

  std::filesystem::path dir_;
  int dirFd_ = -1;  // kept open: every write ends with an fsync of it
  std::map<std::string, std::unique_ptr<File>, std::less<>> cache_;
  std::map<std::string, std::function<std::string(const SaveValues&)>, std::less<>> validators_;
  std::vector<std::string> writeFirst_;
  std::function<void(std::string_view)> observer_;
  int batchDepth_ = 0;
  bool memoryOnly_ = false;
  bool failing_ = false;
  bool changedSinceFailure_ = false;
  std::string lastError_;
};

}  // namespace eng
