// Kills a saving child process with SIGKILL at random moments and checks that
// every save it reported survives, read back through a fresh store.
//
// SIGKILL leaves the page cache intact, so this proves the order of the
// file operations (no torn NAME.json, a good copy at every instant), not the
// fsyncs; those are reviewed in save_store.cpp.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/save_store.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr const char* kFiles[] = {"slot0", "slot1", "settings"};
constexpr const char* kKeys[] = {"moves", "note", "items"};
constexpr int kListSize = 200;
constexpr int kKillsWanted = 200;

// The value saved under key for counter; each key has its own shape so a mix
// of two saves inside one value is caught too.
eng::SaveValue ValueFor(std::string_view key, int counter) {
  if (key == "note") return fmt::format("手がかり {} {}", counter, std::string(counter % 37, '*'));
  std::vector<int> v(kListSize);
  for (int j = 0; j < kListSize; ++j) v[j] = key == "moves" ? counter + j : counter - j;
  return v;
}

// The counter a stored value was made from, or -1 when it is not one of ours.
int CounterOf(eng::SaveStore& store, const char* file, const char* key) {
  const std::string k = key;
  int counter = -1;
  if (k == "note") {
    const std::string s = store.GetString(file, key, "");
    if (std::sscanf(s.c_str(), "手がかり %d", &counter) != 1) return -1;
  } else {
    const std::vector<int> v = store.GetInts(file, key, {});
    if (v.empty()) return -1;
    counter = v[0];
  }
  const eng::SaveValue want = ValueFor(k, counter);
  if (k == "note") return store.GetString(file, key, "") == std::get<std::string>(want) ? counter : -1;
  return store.GetInts(file, key, {}) == std::get<std::vector<int>>(want) ? counter : -1;
}

[[noreturn]] void RunChild(const fs::path& dir, int out, int firstCounter) {
  eng::Log::SetQuiet(true);
  try {
    eng::SaveStore store(dir);
    int counter = firstCounter;
    for (int round = 0; round < 100000; ++round) {
      for (const char* file : kFiles) {
        for (const char* key : kKeys) {
          store.Set(file, key, ValueFor(key, counter));
          const std::string line = fmt::format("{} {} {}\n", file, key, counter);
          if (::write(out, line.data(), line.size()) != static_cast<ssize_t>(line.size())) _exit(4);
          ++counter;
        }
      }
    }
  } catch (...) {
    _exit(3);
  }
  _exit(0);
}

// Reads what is there without blocking; returns false at end of file.
bool Drain(int fd, std::string& buf) {
  char chunk[4096];
  for (;;) {
    const ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n > 0) {
      buf.append(chunk, static_cast<std::size_t>(n));
      continue;
    }
    if (n == 0) return false;
    if (errno == EINTR) continue;
    return true;  // EAGAIN
  }
}

TEST(SaveFault, KilledWhileSavingKeepsEveryReportedSave) {
  const fs::path dir = fs::temp_directory_path() /
                       fmt::format("save_fault_test_{}", static_cast<long>(::getpid()));
  fs::remove_all(dir);
  eng::Log::SetQuiet(true);

  unsigned seed = std::random_device{}();
  if (const char* env = std::getenv("SAVE_FAULT_SEED")) seed = static_cast<unsigned>(std::stoul(env));
  std::mt19937 rng(seed);

  // Kill within a few saves of the child's start, however slow this disk is.
  double setMs = 0;
  {
    eng::SaveStore probe(dir / "probe");
    const auto t0 = Clock::now();
    for (int i = 0; i < 4; ++i) probe.Set("probe", "moves", ValueFor("moves", i));
    setMs = std::chrono::duration<double, std::milli>(Clock::now() - t0).count() / 4;
  }
  fs::remove_all(dir / "probe");
  const double maxDelayMs = std::clamp(setMs * 12, 2.0, 60.0);
  std::uniform_real_distribution<double> delayMs(0.0, maxDelayMs);

  std::map<std::pair<std::string, std::string>, int> lastSaved;
  int kills = 0;
  int roundsWithSaves = 0;
  int leftTmp = 0;
  int mainMissing = 0;
  long reportedSaves = 0;
  const auto start = Clock::now();

  for (int round = 0; kills < kKillsWanted && round < 2 * kKillsWanted; ++round) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      ::close(fds[0]);
      RunChild(dir, fds[1], (round + 1) * 1'000'000);
    }
    ::close(fds[1]);
    ::fcntl(fds[0], F_SETFL, O_NONBLOCK);

    // Keep the pipe empty while waiting so the child never blocks on it.
    std::string reported;
    const auto killAt = Clock::now() + std::chrono::duration<double, std::milli>(delayMs(rng));
    bool open = true;
    while (open && Clock::now() < killAt) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(killAt - Clock::now());
      pollfd p{fds[0], POLLIN, 0};
      ::poll(&p, 1, static_cast<int>(left.count()));
      open = Drain(fds[0], reported);
    }
    ::kill(pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    while (Drain(fds[0], reported)) {
    }
    ::close(fds[0]);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "child ended by itself, status " << status;
    ++kills;

    std::istringstream lines(reported);
    std::string file, key;
    int counter = 0;
    int savesThisRound = 0;
    while (lines >> file >> key >> counter) {
      lastSaved[{file, key}] = counter;
      ++savesThisRound;
    }
    reportedSaves += savesThisRound;
    if (savesThisRound > 0) ++roundsWithSaves;

    for (const char* f : kFiles) {
      leftTmp += fs::exists(dir / fmt::format("{}.json.tmp", f));
      mainMissing += fs::exists(dir / fmt::format("{}.json.bak", f)) &&
                     !fs::exists(dir / fmt::format("{}.json", f));
    }

    // A restart right now.
    eng::Log::Clear();
    eng::SaveStore store(dir);
    for (const auto& [where, saved] : lastSaved) {
      const char* f = where.first.c_str();
      const char* k = where.second.c_str();
      ASSERT_TRUE(store.Has(f, k)) << "round " << round << ": " << f << "/" << k
                                   << " lost; seed " << seed;
      const int got = CounterOf(store, f, k);
      ASSERT_GE(got, saved) << "round " << round << ": " << f << "/" << k << " holds "
                            << (got < 0 ? "a value that is not one we saved" : "an older save")
                            << "; seed " << seed;
    }
    for (const auto& line : eng::Log::Lines()) {
      // A crash may leave NAME.json missing (then the .bak is read), but a
      // torn or damaged file would mean a write went to the live file.
      ASSERT_EQ(line.find("damaged"), std::string::npos) << line << "; seed " << seed;
      ASSERT_EQ(line.find("no good copy"), std::string::npos) << line << "; seed " << seed;
    }
  }

  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  std::printf(
      "save fault: %d kills in %.1f s (seed %u, one save %.2f ms, kill delay 0-%.1f ms), "
      "%ld saves reported, %d kills after at least one save, "
      "left a .tmp %d times, NAME.json missing %d times\n",
      kills, seconds, seed, setMs, maxDelayMs, reportedSaves, roundsWithSaves, leftTmp, mainMissing);
  ::testing::Test::RecordProperty("kills", kills);
  EXPECT_EQ(kills, kKillsWanted);
  EXPECT_GT(roundsWithSaves, 0) << "no child ever finished a save: the kills tested nothing";
  fs::remove_all(dir);
}

}  // namespace
