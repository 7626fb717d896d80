// Desktop habits of the program: one game per save directory, and a log
// that stays bounded in memory and also goes to a file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "engine/app.h"
#include "engine/log.h"
#include "engine/save_store.h"
#include "engine/test_driver.h"

namespace fs = std::filesystem;

namespace {

fs::path freshDir(const std::string& name) {
  const fs::path dir = fs::temp_directory_path() / (name + "_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

// Every entry under dir with its size and modification time.
std::map<std::string, std::string> snapshot(const fs::path& dir) {
  std::map<std::string, std::string> out;
  for (auto& e : fs::recursive_directory_iterator(dir)) {
    const auto t = fs::last_write_time(e.path()).time_since_epoch().count();
    out[fs::relative(e.path(), dir).string()] =
        std::to_string(e.is_regular_file() ? e.file_size() : 0) + "@" + std::to_string(t);
  }
  return out;
}

std::string readFile(const fs::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

eng::AppOptions headlessRun(const fs::path& dataDir) {
  eng::AppOptions o;
  o.headless = true;
  o.dataDir = dataDir;
  o.assetRoot = eng::SourceRoot() / "assets";
  o.seed = 1;
  o.frames = 5;
  return o;
}

TEST(AppDesktop, SecondGameOnTheSameSavesSaysSoAndWritesNothing) {
  const fs::path dir = freshDir("escape_second_game");
  // A first game has played here and is still running.
  ASSERT_EQ(eng::RunApp(headlessRun(dir)), 0);
  const auto before = snapshot(dir);
  ASSERT_FALSE(before.empty()) << "the first game saved something";
  {
    eng::SaveStore running(dir);
    ASSERT_TRUE(running.TryLock());
    testing::internal::CaptureStderr();
    const int code = eng::RunApp(headlessRun(dir));
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 2);
    EXPECT_NE(err.find("already running on the save directory " + dir.string()), std::string::npos) << err;
    EXPECT_EQ(snapshot(dir), before);
  }
  // Once the first game has gone, the directory can be played again.
  EXPECT_EQ(eng::RunApp(headlessRun(dir)), 0);
  fs::remove_all(dir);
}

TEST(AppDesktop, LockIsHeldPerStoreUntilItCloses) {
  const fs::path dir = freshDir("escape_save_lock");
  auto first = std::make_unique<eng::SaveStore>(dir);
  eng::SaveStore second(dir);
  EXPECT_TRUE(first->TryLock());
  EXPECT_FALSE(second.TryLock());
  first.reset();
  EXPECT_TRUE(second.TryLock());
  fs::remove_all(dir);
}

TEST(AppDesktop, MemoryLogKeepsTheLatestLinesAndItsCursor) {
  eng::Log::Clear();
  eng::Log::SetQuiet(true);
  for (std::size_t i = 0; i < eng::Log::kKeptLines; ++i) eng::LogInfo("line {}", i);
  // `expect log` has read up to this line; it must still point at it after
  // older lines have gone.
  eng::Log::Cursor() = eng::Log::Lines().size() - 3;
  const std::string pointed = eng::Log::Lines()[eng::Log::Cursor()];
  for (int i = 0; i < 10; ++i) eng::LogInfo("late {}", i);
  EXPECT_LE(eng::Log::Lines().size(), eng::Log::kKeptLines);
  EXPECT_EQ(eng::Log::Lines().back(), "late 9");
  EXPECT_EQ(eng::Log::Lines()[eng::Log::Cursor()], pointed);
  eng::Log::SetQuiet(false);
  eng::Log::Clear();
}

TEST(AppDesktop, LogFileTakesEveryLineAndStartsAfreshEachRun) {
  const fs::path dir = freshDir("escape_log_file");
  const fs::path file = dir / "state" / "app" / "escape.log";
  eng::Log::SetQuiet(true);
  eng::Log::Clear();
  eng::LogInfo("before the file");
  std::string why;
  ASSERT_TRUE(eng::Log::OpenFile(file, &why)) << why;
  eng::LogInfo("first run");
  eng::LogError("it broke");
  EXPECT_EQ(readFile(file), "before the file\nfirst run\nerror: it broke\n");
  eng::Log::Clear();
  ASSERT_TRUE(eng::Log::OpenFile(file, &why)) << why;
  eng::LogInfo("second run");
  eng::Log::CloseFile();
  eng::LogInfo("not in the file");
  EXPECT_EQ(readFile(file), "second run\n");
  // A directory where the file should be: the reason, not a crash.
  EXPECT_FALSE(eng::Log::OpenFile(dir / "state", &why));
  EXPECT_FALSE(why.empty());
  eng::Log::SetQuiet(false);
  eng::Log::Clear();
  fs::remove_all(dir);
}

}  // namespace
