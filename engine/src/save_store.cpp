// Save store. One writer (this process, main thread) per data directory.
//
// A write of NAME goes:
//   1. remove a stale NAME.json.tmp, create it anew (exclusively, never
//      through a link), write it, fsync it
//   2. rename NAME.json -> NAME.json.bak, only if NAME.json is a good copy
//   3. rename NAME.json.tmp -> NAME.json
//   4. fsync the directory
// What a crash leaves, and what the next load reads:
//   in 1 or before 2: NAME.json (old) and maybe a torn .tmp     -> old
//   between 2 and 3:  no NAME.json, .bak (old), whole .tmp     -> .bak = old
//   between 3 and 4:  the journal keeps the renames in order, so one of the
//                     two states above, or the new one          -> old or new
//   after 4:          NAME.json (new), .bak (old)               -> new
// A .tmp is never read: it may be torn, and whatever it holds was never
// reported as saved. Step 2 is skipped when NAME.json is missing, damaged or
// rejected by its validator, so the .bak that the current content came from
// is never overwritten by a bad copy. Renames act on directory entries, so a
// planted link is moved or replaced, never written through.

#include "engine/save_store.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <utility>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/log.h"
#include "engine/save_json.h"

namespace eng {
namespace {

constexpr std::size_t kMaxNameBytes = 100;
// A save file is a few kilobytes; anything far larger is junk, and reading it
// whole could exhaust a phone's memory.
constexpr off_t kMaxFileBytes = 16 * 1024 * 1024;

// Why name is not plain, or nullptr when it is.
const char* NameProblemText(std::string_view name) {
  if (name.empty()) return "it is empty";
  if (name.size() > kMaxNameBytes) return "it is longer than 100 bytes";
  if (name == "." || name == "..") return "it names a directory";
  for (const char c : name) {
    if (c == '/' || c == '\\') return "it contains a path separator";
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7F) return "it contains a control character";
  }
  if (name.front() == '.') return "it starts with '.'";
  if (!savejson::IsValidUtf8(name)) return "it is not valid UTF-8";
  return nullptr;
}

// name as a JSON string literal, so odd bytes show plainly in messages.
std::string Quoted(std::string_view name) {
  std::string out;
  if (savejson::IsValidUtf8(name)) {
    savejson::AppendString(out, name);
    return out;
  }
  out += '"';
  for (const char c : name) {
    const auto u = static_cast<unsigned char>(c);
    if (u >= 0x20 && u < 0x7F && c != '"' && c != '\\') {
      out += c;
    } else {
      fmt::format_to(std::back_inserter(out), "\\x{:02x}", u);
    }
  }
  out += '"';
  return out;
}

}  // namespace

std::string SaveStore::NameProblem(std::string_view name) {
  const char* why = NameProblemText(name);
  return why ? why : "";
}

namespace {

void CheckName(std::string_view name) {
  if (const char* why = NameProblemText(name)) {
    throw SaveStoreError(fmt::format("save file name {} is refused: {}", Quoted(name), why));
  }
}

std::string ErrnoText(int err) { return std::strerror(err); }

enum class ReadResult { Missing, Read, Unreadable };

ReadResult ReadWhole(int dirFd, const std::string& name, std::string& text, std::string& why) {
  // A link in the data directory was planted: never read through it.
  const int fd = ::openat(dirFd, name.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return ReadResult::Missing;
    if (errno == ELOOP) {
      why = "it is a symbolic link";
      return ReadResult::Unreadable;
    }
    why = fmt::format("cannot be opened: {}", ErrnoText(errno));
    return ReadResult::Unreadable;
  }
  struct stat st {};
  ReadResult result = ReadResult::Read;
  if (::fstat(fd, &st) != 0) {
    why = fmt::format("cannot be inspected: {}", ErrnoText(errno));
    result = ReadResult::Unreadable;
  } else if (!S_ISREG(st.st_mode)) {
    why = "it is not a regular file";
    result = ReadResult::Unreadable;
  } else if (st.st_size > kMaxFileBytes) {
    why = fmt::format("it is too large ({} bytes)", static_cast<long long>(st.st_size));
    result = ReadResult::Unreadable;
  } else {
    text.resize(static_cast<std::size_t>(st.st_size));
    std::size_t got = 0;
    for (;;) {
      if (got == text.size()) {
        // The size can be stale; read on until end of file, within the cap.
        if (text.size() >= static_cast<std::size_t>(kMaxFileBytes)) {
          why = "it is too large";
          result = ReadResult::Unreadable;
          break;
        }
        text.resize(text.size() + 4096);
      }
      const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
      if (n < 0) {
        if (errno == EINTR) continue;
        why = fmt::format("cannot be read: {}", ErrnoText(errno));
        result = ReadResult::Unreadable;
        break;
      }
      if (n == 0) break;
      got += static_cast<std::size_t>(n);
    }
    text.resize(got);
  }
  ::close(fd);
  return result;
}

bool WriteAll(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// fsyncs the directory holding p (p itself must exist).
void SyncParent(const std::filesystem::path& p) {
  const std::filesystem::path parent = p.has_parent_path() ? p.parent_path() : ".";
  const int fd = ::open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

struct SaveStore::File {
  SaveValues values;
  // `"key": value` of each key, kept so a save re-serialises only what changed.
  std::map<std::string, std::string, std::less<>> json;
  std::string mainName, tmpName, bakName;  // NAME.json, NAME.json.tmp, NAME.json.bak
  // NAME.json exists, parsed and passed the validator (as loaded, or as
  // last written): only then may it become the .bak.
  bool mainGood = false;
  bool changed = false;  // values hold changes not yet on storage
  bool carried = false;  // values hold carried values not yet on storage
};

namespace {

std::string EntryJson(std::string_view key, const SaveValue& value) {
  std::string out;
  savejson::AppendString(out, key);
  out += ": ";
  savejson::AppendValue(out, value);
  return out;
}

}  // namespace

SaveStore::SaveStore(std::filesystem::path dataDir) : dir_(std::move(dataDir)) {
  if (dir_.empty()) throw SaveStoreError("save directory is empty");
  // Remember which parts are new: their parent directories need an fsync so
  // the new directory itself survives a power cut.
  std::vector<std::filesystem::path> created;
  std::error_code ec;
  for (std::filesystem::path p = dir_; !p.empty() && !std::filesystem::exists(p, ec);
       p = p.parent_path()) {
    created.push_back(p);
    if (p == p.parent_path()) break;
  }
  std::filesystem::create_directories(dir_, ec);
  if (ec) {
    throw SaveStoreError(
        fmt::format("cannot create save directory '{}': {}", dir_.string(), ec.message()));
  }
  for (auto it = created.rbegin(); it != created.rend(); ++it) SyncParent(*it);
  dirFd_ = ::open(dir_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd_ < 0) {
    throw SaveStoreError(
        fmt::format("cannot open save directory '{}': {}", dir_.string(), ErrnoText(errno)));
  }
}

SaveStore::~SaveStore() {
  if (dirFd_ >= 0) ::close(dirFd_);
}

bool SaveStore::TryLock() { return ::flock(dirFd_, LOCK_EX | LOCK_NB) == 0; }

bool SaveStore::IsPlainName(std::string_view name) { return NameProblemText(name) == nullptr; }

SaveStore::File& SaveStore::load(std::string_view file) {
  if (auto it = cache_.find(file); it != cache_.end()) return *it->second;
  CheckName(file);

  auto f = std::make_unique<File>();
  f->mainName = fmt::format("{}.json", file);
  f->tmpName = f->mainName + ".tmp";
  f->bakName = f->mainName + ".bak";
  const std::string& mainName = f->mainName;
  const std::string& bakName = f->bakName;

  enum class Copy { Missing, Damaged, Rejected, Good };
  // Reads name into values; a copy that parses but that the validator
  // rejects is Rejected (it may still be the best there is).
  auto tryRead = [&](const std::string& name, savejson::Values& values) {
    std::string text;
    std::string why;
    switch (ReadWhole(dirFd_, name, text, why)) {
      case ReadResult::Missing: return Copy::Missing;
      case ReadResult::Unreadable:
        LogError("save file '{}': {} is damaged ({})", file, name, why);
        return Copy::Damaged;
      case ReadResult::Read: break;
    }
    if (!savejson::ParseFile(text, values, why)) {
      LogError("save file '{}': {} is damaged ({})", file, name, why);
      return Copy::Damaged;
    }
    why = problemOf(file, values);
    if (!why.empty()) {
      LogError("save file '{}': {} is damaged ({})", file, name, why);
      return Copy::Rejected;
    }
    return Copy::Good;
  };

  savejson::Values mainValues, bakValues;
  const Copy main = tryRead(mainName, mainValues);
  savejson::Values* chosen = nullptr;
  if (main == Copy::Good) {
    chosen = &mainValues;
    f->mainGood = true;
  } else {
    const Copy bak = tryRead(bakName, bakValues);
    if (bak == Copy::Good) {
      chosen = &bakValues;
      if (main == Copy::Missing) {
        LogInfo("save file '{}': {} is missing, using the backup {}", file, mainName, bakName);
      } else {
        LogInfo("save file '{}': using the backup {}", file, bakName);
      }
    } else if (main == Copy::Rejected || bak == Copy::Rejected) {
      // Nothing better: the newest copy that parsed, for the reader to mend.
      const bool fromMain = main == Copy::Rejected;
      chosen = fromMain ? &mainValues : &bakValues;
      LogError("save file '{}': no good copy left, reading {} as far as it goes", file,
               fromMain ? mainName : bakName);
    } else if (!(main == Copy::Missing && bak == Copy::Missing)) {
      LogError("save file '{}': no good copy left, using defaults", file);
    }
  }
  if (chosen) {
    for (const auto& [key, value] : *chosen) f->json.emplace(key, EntryJson(key, value));
    f->values = std::move(*chosen);
  }
  return *cache_.emplace(std::string(file), std::move(f)).first->second;
}

std::string SaveStore::problemOf(std::string_view file, const SaveValues& values) const {
  const auto it = validators_.find(file);
  return it == validators_.end() || !it->second ? std::string() : it->second(values);
}

namespace {

// F is SaveStore::File, deduced so the private name is not needed here.
template <class T, class F>
T Lookup(F& f, std::string_view file, std::string_view key, T def,
         const char* wanted) {
  const auto it = f.values.find(key);
  if (it == f.values.end()) return def;
  if (T* v = std::get_if<T>(&it->second)) return *v;
  LogError("save file '{}': key {} holds a {}, not a {}; using the default", file, Quoted(key),
           savejson::TypeName(it->second), wanted);
  return def;
}

}  // namespace

bool SaveStore::GetBool(std::string_view file, std::string_view key, bool def) {
  return Lookup<bool>(load(file), file, key, def, "bool");
}

std::string SaveStore::GetString(std::string_view file, std::string_view key, std::string def) {
  return Lookup<std::string>(load(file), file, key, std::move(def), "string");
}

std::vector<int> SaveStore::GetInts(std::string_view file, std::string_view key,
                                    std::vector<int> def) {
  return Lookup<std::vector<int>>(load(file), file, key, std::move(def), "list of integers");
}

bool SaveStore::Has(std::string_view file, std::string_view key) {
  const File& f = load(file);
  return f.values.find(key) != f.values.end();
}

bool SaveStore::change(std::string_view file, File& f, std::string_view key, SaveValue value) {
  // JSON text is UTF-8; other bytes could not be read back as they were.
  if (!savejson::IsValidUtf8(key)) {
    throw SaveStoreError(
        fmt::format("save file '{}': key {} is not valid UTF-8", file, Quoted(key)));
  }
  if (const auto* s = std::get_if<std::string>(&value); s && !savejson::IsValidUtf8(*s)) {
    throw SaveStoreError(fmt::format("save file '{}': the string for key {} is not valid UTF-8",
                                     file, Quoted(key)));
  }

  auto it = f.values.find(key);
  if (it != f.values.end() && it->second == value) return false;  // nothing changes
  std::string json = EntryJson(key, value);
  if (it == f.values.end()) {
    f.values.emplace(std::string(key), std::move(value));
    f.json.emplace(std::string(key), std::move(json));
  } else {
    it->second = std::move(value);
    f.json.find(key)->second = std::move(json);
  }
  return true;
}

void SaveStore::Set(std::string_view file, std::string_view key, SaveValue value) {
  File& f = load(file);  // checks the name
  if (!change(file, f, key, std::move(value))) return;
  if (memoryOnly_) return;
  f.changed = true;
  changedSinceFailure_ = true;
  if (batchDepth_ == 0 && !Commit()) throw SaveStoreError(lastError_);
}

void SaveStore::SetCarried(std::string_view file, std::string_view key, SaveValue value) {
  File& f = load(file);
  if (change(file, f, key, std::move(value))) f.carried = true;
}

SaveStore::Batch::Batch(SaveStore& store) : store_(&store) { ++store_->batchDepth_; }

SaveStore::Batch::~Batch() {
  if (--store_->batchDepth_ > 0) return;
  try {
    store_->Commit();
  } catch (const std::exception& e) {
    LogError("save store: commit failed: {}", e.what());
  }
}

bool SaveStore::HasPending() const {
  for (const auto& [name, f] : cache_)
    if (f->changed) return true;
  return false;
}

void SaveStore::WriteFirst(std::string file) {
  if (std::find(writeFirst_.begin(), writeFirst_.end(), file) == writeFirst_.end())
    writeFirst_.push_back(std::move(file));
}

bool SaveStore::Commit(bool force) {
  if (!HasPending()) {
    failing_ = false;
    return true;
  }
  if (failing_ && !changedSinceFailure_ && !force) return false;
  changedSinceFailure_ = false;

  // The files named by WriteFirst, in that order, then the others.
  std::vector<std::pair<const std::string*, File*>> order;
  for (const std::string& name : writeFirst_)
    if (auto it = cache_.find(name); it != cache_.end() && it->second->changed) order.emplace_back(&it->first, it->second.get());
  for (auto& [name, f] : cache_)
    if (f->changed && std::find(writeFirst_.begin(), writeFirst_.end(), name) == writeFirst_.end())
      order.emplace_back(&name, f.get());

  for (auto& [name, f] : order) {
    try {
      write(*name, *f);
    } catch (const SaveStoreError& e) {
      // The files after this one wait too: storage then always holds a
      // prefix of the commit, in the order above.
      lastError_ = e.what();
      failing_ = true;
      return false;
    }
    f->changed = false;
    f->carried = false;
    if (observer_) observer_(*name);
  }
  failing_ = false;
  return true;
}

void SaveStore::write(std::string_view file, File& f) {
  std::size_t size = 4;
  for (const auto& [key, json] : f.json) size += json.size() + 4;
  std::string text;
  text.reserve(size);
  text += '{';
  bool first = true;
  for (const auto& [key, json] : f.json) {
    text += first ? "\n  " : ",\n  ";
    text += json;
    first = false;
  }
  text += first ? "}\n" : "\n}\n";

  const std::string& mainName = f.mainName;
  const std::string& tmpName = f.tmpName;
  auto fail = [&](int err, std::string_view step) {
    const std::string msg =
        fmt::format("save file '{}': cannot save ({}: {})", file, step, ErrnoText(err));
    LogError("{}", msg);
    throw SaveStoreError(msg);
  };

  // A stale .tmp (a crash, or a planted link) is removed, and the new one is
  // created exclusively: nothing outside the directory can be written.
  if (::unlinkat(dirFd_, tmpName.c_str(), 0) != 0 && errno != ENOENT) {
    const int err = errno;
    fail(err, fmt::format("removing the stale {}", tmpName));
  }
  const int fd = ::openat(dirFd_, tmpName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) {
    const int err = errno;
    fail(err, fmt::format("creating {}", tmpName));
  }
  if (!WriteAll(fd, text) || ::fsync(fd) != 0) {
    const int err = errno;
    ::close(fd);
    ::unlinkat(dirFd_, tmpName.c_str(), 0);
    fail(err, fmt::format("writing {}", tmpName));
  }
  if (::close(fd) != 0) {
    const int err = errno;
    ::unlinkat(dirFd_, tmpName.c_str(), 0);
    fail(err, fmt::format("closing {}", tmpName));
  }

  if (f.mainGood) {
    const std::string& bakName = f.bakName;
    if (::renameat(dirFd_, mainName.c_str(), dirFd_, bakName.c_str()) != 0) {
      const int err = errno;
      fail(err, fmt::format("renaming {} to {}", mainName, bakName));
    }
    f.mainGood = false;  // the good copy is the .bak until the next rename lands
  }
  if (::renameat(dirFd_, tmpName.c_str(), dirFd_, mainName.c_str()) != 0) {
    const int err = errno;
    fail(err, fmt::format("renaming {} to {}", tmpName, mainName));
  }
  // What was written may still be damaged by its validator's measure (a
  // reader that did not mend it): then it must never become the backup.
  f.mainGood = problemOf(file, f.values).empty();
  if (::fsync(dirFd_) != 0) {
    const int err = errno;
    fail(err, "syncing the save directory");
  }
}

void SaveStore::SetValidator(std::string file, std::function<std::string(const SaveValues&)> check) {
  if (auto it = cache_.find(file); it != cache_.end() && !it->second->changed && !it->second->carried) cache_.erase(it);
  validators_[std::move(file)] = std::move(check);
}

void SaveStore::ForgetCache() {
  cache_.clear();
  failing_ = false;
  changedSinceFailure_ = false;
}

void SaveStore::SetWriteObserver(std::function<void(std::string_view file)> observer) {
  observer_ = std::move(observer);
}

}  // namespace eng
