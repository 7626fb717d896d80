// Lark on a data directory that stops taking saves (a full file system, a
// read-only folder) and later takes them again: Start and every tap go on
// from memory, the player is told once that progress cannot be saved and
// once that it is saved again, the files on storage stay as they were until
// then, and then nothing played meanwhile is lost.
//
// Each case runs in a child process with a mount namespace of its own (a
// tiny tmpfs, full or remounted read-only). Where mounting is not allowed,
// the kernel's file-size limit stands in for a full disk and the folder's
// permissions for a read-only one (the latter needs a user other than root).
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "engine/save_store.h"
#include "engine/ui.h"
#include "game/ui/save_notice.h"
#include "game/ui/text_manager.h"
#include "lark_test_support.h"

namespace {

namespace fs = std::filesystem;

constexpr int kFailedText = 90;
constexpr int kRecoveredText = 91;

bool WriteFile(const std::string& path, const std::string& text) {
  std::ofstream out(path);
  out << text;
  return out.good();
}

// A mount namespace of this (single-threaded, forked) process: as root, or
// as an unprivileged user that maps itself to root in a user namespace.
bool OwnMountNamespace() {
  const uid_t uid = ::geteuid();
  const gid_t gid = ::getegid();
  if (::unshare(CLONE_NEWNS) != 0) {
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
    if (!WriteFile("/proc/self/setgroups", "deny") || !WriteFile("/proc/self/uid_map", fmt::format("0 {} 1", uid)) ||
        !WriteFile("/proc/self/gid_map", fmt::format("0 {} 1", gid)))
      return false;
  }
  return ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

// How a case makes the data directory refuse saves, and take them again.
struct Storage {
  std::function<bool(const fs::path&)> mount;  // before the first start; false: not possible here
  std::function<bool(const fs::path&)> fail;
  std::function<bool(const fs::path&)> recover;
};

// Fills the file system of dir to the last byte.
bool Fill(const fs::path& dir) {
  const int fd = ::open((dir / "filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return false;
  const std::string block(4096, 'x');
  while (::write(fd, block.data(), block.size()) > 0) {
  }
  for (;;) {  // the last partial block
    if (::write(fd, "x", 1) != 1) break;
  }
  ::close(fd);
  return true;
}

Storage FullTmpfs() {
  return {[](const fs::path& dir) { return OwnMountNamespace() && ::mount("tmpfs", dir.c_str(), "tmpfs", 0, "size=64k") == 0; },
          Fill, [](const fs::path& dir) { return fs::remove(dir / "filler"); }};
}

// Where no mount is allowed: writes past 64 bytes fail like a full disk.
Storage FullByFileSizeLimit() {
  auto limit = [](rlim_t bytes) {
    rlimit r{};
    ::getrlimit(RLIMIT_FSIZE, &r);
    r.rlim_cur = std::min(bytes, r.rlim_max);
    return ::setrlimit(RLIMIT_FSIZE, &r) == 0;
  };
  return {[](const fs::path&) { return ::signal(SIGXFSZ, SIG_IGN) != SIG_ERR; },
          [limit](const fs::path&) { return limit(64); }, [limit](const fs::path&) { return limit(RLIM_INFINITY); }};
}

Storage ReadOnlyTmpfs() {
  auto remount = [](const fs::path& dir, unsigned long flags) {
    return ::mount(nullptr, dir.c_str(), nullptr, MS_REMOUNT | flags, nullptr) == 0;
  };
  return {[](const fs::path& dir) { return OwnMountNamespace() && ::mount("tmpfs", dir.c_str(), "tmpfs", 0, "size=1m") == 0; },
          [remount](const fs::path& dir) { return remount(dir, MS_RDONLY); },
          [remount](const fs::path& dir) { return remount(dir, 0); }};
}

// Where no mount is allowed: a folder without write permission (which root
// ignores, so that case is skipped for root).
Storage ReadOnlyFolder() {
  return {[](const fs::path&) { return ::geteuid() != 0; },
          [](const fs::path& dir) { return ::chmod(dir.c_str(), 0555) == 0; },
          [](const fs::path& dir) { return ::chmod(dir.c_str(), 0755) == 0; }};
}

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// The play, in the child. Returns what went wrong, "" when nothing did.
std::string Play(const fs::path& dir, const Storage& storage) {
  std::string problems;
  auto check = [&](bool ok, const std::string& what) {
    if (!ok) problems += what + "\n";
  };
  using lark::Item;
  // A first start that only reaches the title and sets the sound on (the
  // stage's first change): the save file exists.
  {
    lark::Session first(dir, /*enter=*/false);
    first.data().SaveSoundSetting(false);
  }
  const std::string before = ReadAll(dir / "lark.json");
  check(!before.empty(), "the first start wrote no save file");
  if (!storage.fail(dir)) return "cannot make the data directory fail\n";

  {
    lark::Session s(dir, /*enter=*/false);
    eng::SaveStore& store = s.driver.GetEngine().Saves();
    auto* notice = s.driver.Get<game::SaveNotice>("/SaveNotice");
    auto* noticeText = s.driver.Get<eng::Text>("/SaveNotice/Panel/Text");
    if (!notice || !noticeText) return "the stage carries no save notice\n";
    check(notice->ShownTextId() == 0, "a notice before anything failed");

    // Start on a stage never started: the game opens though it cannot save.
    s.tap("/TitleView/Title/StartButton");
    check(game::GameManager::Instance().IsGameActive(), "Start did not open the game");
    check(s.data().LoadGameStarted(), "the started mark is not kept in memory");
    check(store.Failing(), "the store does not report the failure");
    check(notice->ShownTextId() == kFailedText, "no notice that progress cannot be saved");
    check(noticeText->text == game::TextManager::Get(kFailedText) && !noticeText->text.empty(),
          "the notice does not show its text: \"" + noticeText->text + "\"");
    s.driver.Advance(6);
    check(notice->ShownTextId() == 0, "the notice stays up");

    // Play goes on: a pick-up, then a use with its gift, whole in memory.
    s.tapIn("Room_01", "Zoom_Coat");
    s.tapIn("Room_01_01", "Get_Pocket");
    check(s.items().HaveItem(Item(1)), "the pick-up did not happen");
    check(notice->ShownTextId() == 0, "the notice came again for a second failed save");
    check(ReadAll(dir / "lark.json") == before, "the save file changed while saving failed");

    // Storage works again: the next save writes everything, and says so.
    if (!storage.recover(dir)) return problems + "cannot make the data directory work again\n";
    s.tap(lark::kCommonUI + "/Arrows/BackArrow");
    s.tap(lark::kCommonUI + "/Arrows/RightArrow");
    s.tapIn("Room_02", "Zoom_Basket");
    s.tapIn("Room_02_03", "Open_Basket");
    s.driver.Advance(0.1f);
    s.tapIn("Room_02_03", "Get_Sun");
    check(!store.Failing(), "the store still fails after it recovered");
    check(notice->ShownTextId() == kRecoveredText, "no notice that progress is saved again");
  }
  lark::Session after(dir, /*enter=*/false);
  check(after.data().LoadGameStarted(), "the start made while failing is lost");
  check(after.data().BelongItem(Item(1)), "the pick-up made while failing is lost");
  check(after.data().BelongItem(Item(3)), "the pick-up after recovering is lost");
  return problems;
}

constexpr int kSkipped = 77;

// Runs the play in a child; returns its problems, or "skip".
std::string RunChild(const Storage& storage) {
  const fs::path dir = fs::temp_directory_path() / fmt::format("save_failure_{}", static_cast<long>(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  int fds[2];
  if (::pipe(fds) != 0) return "pipe failed";
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(fds[0]);
    if (!storage.mount(dir)) ::_exit(kSkipped);
    const std::string problems = Play(dir, storage);
    if (!problems.empty() && ::write(fds[1], problems.data(), problems.size()) < 0) ::_exit(2);
    ::_exit(problems.empty() ? 0 : 1);
  }
  ::close(fds[1]);
  std::string out;
  char buf[512];
  for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) > 0;) out.append(buf, static_cast<std::size_t>(n));
  ::close(fds[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  ::chmod(dir.c_str(), 0755);
  fs::remove_all(dir);
  if (WIFEXITED(status) && WEXITSTATUS(status) == kSkipped) return "skip";
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return out.empty() ? fmt::format("child status {}", status) : out;
  return "";
}

struct FailureCase {
  const char* name;
  Storage (*real)();      // a real file system refusing saves
  Storage (*fallback)();  // where mounting is not allowed
};

const FailureCase kCases[] = {
    {"FullFileSystem", FullTmpfs, FullByFileSizeLimit},
    {"ReadOnlyFolder", ReadOnlyTmpfs, ReadOnlyFolder},
};

std::ostream& operator<<(std::ostream& os, const FailureCase& c) { return os << c.name; }

class SaveFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(SaveFailure, PlayGoesOnTheNoticeIsShownAndNothingIsLostOnceItWorksAgain) {
  std::string result = RunChild(GetParam().real());
  if (result == "skip") result = RunChild(GetParam().fallback());
  if (result == "skip") GTEST_SKIP() << "this machine allows neither a mount nor the stand-in";
  EXPECT_EQ(result, "");
}

INSTANTIATE_TEST_SUITE_P(Storage, SaveFailure, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
