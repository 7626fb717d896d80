// Lark's walkthrough stopped right after each of its writes to the stage
// file, and right before it: the files storage holds at that moment (copied
// in the store's write observer: the stage file, its backup, everything in
// the data directory) are started again. The restarted stage holds the
// progress at the end of the step that wrote, or, stopped before the write,
// that of the step before it; never a mix, never a change lost in between.
// A stop between two writes leaves what the first one left. Stops inside a
// write are the store's own tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "scoped_temp_dir.h"
#include "engine/log.h"
#include "engine/save_store.h"
#include "engine/test_driver.h"
#include "game/core/data_manager.h"

namespace {

namespace fs = std::filesystem;

// What a restart reads back of a stage: every slot, item state and flag
// cell, and whether it was started; the same text for the same progress.
std::string ProgressOf(const game::DataManager& data) {
  std::string out = data.LoadGameStarted() ? "started;" : "new;";
  for (int i = 0; i < game::DataManager::BELONGING_NUM; ++i)
    out += fmt::format("{},", static_cast<int>(data.GetBelongingItem(i)));
  out += ";";
  for (int i = 0; i < game::DataManager::ITEM_NUM; ++i)
    out += fmt::format("{},", static_cast<int>(data.GetItemStatus(static_cast<game::ItemTypes>(i))));
  out += ";";
  for (int i = 0; i < game::DataManager::FLAG_NUM; ++i)
    out += fmt::format("{},", static_cast<int>(data.GetFlagStatus(static_cast<game::LogicFlags>(i))));
  return out;
}

// The stage as a restart on dir finds it.
std::string RestartOn(const fs::path& dir) {
  eng::TestDriver d(eng::SourceRoot() / "assets", dir);
  d.Load("scenes/lark.yaml");
  return ProgressOf(game::DataManager::Instance());
}

// The walkthrough's steps: one line each, comments and blank lines left out.
std::vector<std::string> Steps(const fs::path& walk) {
  std::ifstream in(walk);
  std::vector<std::string> out;
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && line[0] != '#') out.push_back(line);
  return out;
}

struct Cut {
  fs::path copy;  // the data directory as it was right after the write
  int step;       // the step that wrote
};

TEST(LarkSaveCuts, AStopAfterAnyWriteRestartsOnAWholeStep) {
  eng::Log::SetQuiet(true);
  ScopedTempDir tmp;
  const fs::path data = tmp.dir / "data";
  fs::create_directories(data);
  const std::vector<std::string> steps = Steps(eng::SourceRoot() / "assets/walkthroughs/lark.walk");
  ASSERT_FALSE(steps.empty());

  std::vector<Cut> cuts;
  // progress[s + 1]: at the end of step s; progress[0]: before the first.
  std::vector<std::string> progress;
  {
    eng::TestDriver d(eng::SourceRoot() / "assets", data);
    int step = -1;
    d.GetEngine().Saves().SetWriteObserver([&](std::string_view file) {
      if (file != "lark") return;
      const fs::path copy = tmp.dir / fmt::format("cut{}", cuts.size());
      fs::copy(data, copy, fs::copy_options::recursive);
      cuts.push_back({copy, step});
    });
    d.Load("0");
    auto now = [] { return game::DataManager::Exists() ? ProgressOf(game::DataManager::Instance()) : std::string(); };
    progress.push_back(now());
    for (step = 0; step < static_cast<int>(steps.size()); ++step) {
      ASSERT_EQ(d.Script(steps[step]), "") << steps[step];
      progress.push_back(now());
    }
    d.GetEngine().Saves().SetWriteObserver({});
  }
  ASSERT_GE(cuts.size(), 10u) << "the walkthrough hardly saved: the cuts test little";

  ASSERT_FALSE(cuts.empty()) << "the walkthrough never saved the stage";

  fs::create_directories(tmp.dir / "empty");
  const std::string fresh = RestartOn(tmp.dir / "empty");
  // A stop right before a write leaves what the write before it left.
  std::string lastRestart = fresh;
  int lastStep = -1;
  for (const Cut& c : cuts) {
    SCOPED_TRACE(fmt::format("the write of step {}: {}", c.step + 1, steps[c.step]));
    EXPECT_NE(c.step, lastStep) << "a second write in one step";
    // Before the stage scene loaded, the stage reads as a fresh one.
    const std::string& before = progress[c.step].empty() ? fresh : progress[c.step];
    EXPECT_EQ(lastRestart, before) << "stopped before the write: not the step before";
    lastRestart = RestartOn(c.copy);
    EXPECT_EQ(lastRestart, progress[c.step + 1]) << "stopped after the write: not the step's end";
    lastStep = c.step;
  }
  // The walkthrough ends outside the stage: its last progress there.
  const auto last = std::find_if(progress.rbegin(), progress.rend(), [](const std::string& p) { return !p.empty(); });
  ASSERT_NE(last, progress.rend());
  EXPECT_EQ(RestartOn(data), *last) << "the walkthrough's end is not on storage";
}

}  // namespace
