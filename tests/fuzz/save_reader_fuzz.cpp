// Save files through the store's public read path, with its backup: the
// input is the main file, then after a NUL byte the backup (a leading NUL:
// no main file; no NUL: no backup). Whatever the two files hold, a value
// read is one of the files' values or the default, and a save after reading
// keeps what was read.
#include <fcntl.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/log.h"
#include "engine/save_json.h"
#include "engine/save_store.h"
#include "fuzz_support.h"

namespace {

constexpr std::string_view kFile = "stage";

void writeFile(const std::filesystem::path& p, std::string_view text) {
  const int fd = ::open(p.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0 || ::write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
    std::perror("writing a fuzz input");
    std::abort();
  }
  ::close(fd);
}

std::optional<eng::savejson::Values> parsed(std::optional<std::string_view> text) {
  eng::savejson::Values v;
  std::string why;
  if (!text || !eng::savejson::ParseFile(*text, v, why)) return std::nullopt;
  return v;
}

// The JSON subset written by the store reads back as the same values.
void checkRoundTrip(const eng::savejson::Values& values) {
  std::string out = "{";
  for (const auto& [key, value] : values) {
    if (out.size() > 1) out += ",";
    eng::savejson::AppendString(out, key);
    out += ":";
    eng::savejson::AppendValue(out, value);
  }
  out += "}";
  if (parsed(out) != values) fuzz::Fail("save values written as " + out + " read back differently");
}

struct Read {
  std::string key;
  eng::SaveValue value;
};

// Every key of either file and the game's own, as each of the three types.
std::vector<Read> readAll(eng::SaveStore& store, const std::vector<std::string>& keys) {
  std::vector<Read> out;
  for (const std::string& k : keys) {
    out.push_back({k, store.GetBool(kFile, k, true)});
    out.push_back({k, store.GetString(kFile, k, "default")});
    out.push_back({k, store.GetInts(kFile, k, {-1})});
  }
  return out;
}

bool isDefault(const eng::SaveValue& v) {
  return v == eng::SaveValue(true) || v == eng::SaveValue(std::string("default")) ||
         v == eng::SaveValue(std::vector<int>{-1});
}

bool heldBy(const std::optional<eng::savejson::Values>& file, const Read& r) {
  if (!file) return false;
  const auto it = file->find(r.key);
  return it != file->end() && it->second == r.value;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  eng::Log::SetQuiet(true);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t nul = input.find('\0');
  std::optional<std::string_view> main, backup;
  if (nul != 0) main = input.substr(0, nul);
  if (nul != std::string_view::npos) backup = input.substr(nul + 1);

  const std::filesystem::path dir = fuzz::ScratchDir() / "data";
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
  std::filesystem::create_directories(dir);
  if (main) writeFile(dir / "stage.json", *main);
  if (backup) writeFile(dir / "stage.json.bak", *backup);

  const auto mainValues = parsed(main), backupValues = parsed(backup);
  std::vector<std::string> keys = {"is_data_created", "item_belonging", "item_status", "flag_status",
                                   "sound_setting",   "is_game_started"};
  for (const auto* file : {&mainValues, &backupValues}) {
    if (!*file) continue;
    checkRoundTrip(**file);
    for (const auto& [k, _] : **file) keys.push_back(k);
  }

  std::vector<Read> before;
  {
    eng::SaveStore store(dir);
    before = readAll(store, keys);
    for (const Read& r : before)
      if (!isDefault(r.value) && !heldBy(mainValues, r) && !heldBy(backupValues, r))
        fuzz::Fail("key '" + r.key + "' read a value neither file holds");
    try {
      store.Set(kFile, "fuzz_probe", true);
    } catch (const eng::SaveStoreError&) {
      eng::Log::Clear();
      return 0;
    }
  }
  // A restart after that save reads what was read before it.
  eng::SaveStore restarted(dir);
  const std::vector<Read> after = readAll(restarted, keys);
  for (std::size_t i = 0; i < before.size(); ++i)
    if (!(after[i].value == before[i].value) && before[i].key != "fuzz_probe")
      fuzz::Fail("key '" + before[i].key + "' reads differently after a save");
  if (!restarted.GetBool(kFile, "fuzz_probe", false)) fuzz::Fail("the saved value is not read back");
  eng::Log::Clear();
  return 0;
}
