// Every stage of the build list (assets/build.yaml, build index 2 on), on
// its real assets; STAGE is the scene's file name (lark for
// scenes/lark.yaml):
//  - from the start of the stage's scene load to its first drawn frame (the
//    title view), with an empty sprite cache (target under 150 ms), and
//    with the sprite cache on disk filled by an earlier run;
//  - the title, and the first room, left alone: one frame step and its
//    drawing (nothing changed), main-thread time per 1/60 s (target under
//    0.5 ms), and the frames that had to be drawn once all was still
//    (counter presented, target 0);
//  - its whole walkthrough assets/walkthroughs/STAGE.walk played by
//    `escape --headless` from a fresh data directory, wall time (target
//    under 5 s), and the same with a screenshot after every tap (target
//    under 4 s), with the sprite cache on disk empty and filled;
//  - peak resident memory of the same walk with a screenshot after every
//    arrow and zoom tap, so every room is drawn (target under 200 MB), read
//    from the child's /proc status while it runs.
// The children keep their sprite cache in a directory of this run.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bench_support.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/renderer.h"
#include "engine/scene_loader.h"
#include "engine/scene_manager.h"
#include "engine/scene_value.h"
#include "engine/test_driver.h"

namespace {

namespace fs = std::filesystem;

fs::path Assets() { return escape_bench::Root() / "assets"; }

// The build list's scenes from this index on are stages.
constexpr std::size_t kFirstStageIndex = 2;

struct Stage {
  std::string name;   // "lark"
  std::string scene;  // "scenes/lark.yaml"
  int buildIndex;
  fs::path Walkthrough() const { return Assets() / "walkthroughs" / (name + ".walk"); }
};

std::vector<Stage> StagesInBuildList() {
  std::vector<Stage> stages;
  const eng::SceneValue doc = eng::SceneLoader(Assets()).ReadFile("build.yaml");
  const eng::SceneValue* scenes = doc.IsMapping() ? doc.Find("scenes") : nullptr;
  if (!scenes || !scenes->IsSequence()) return stages;
  for (std::size_t i = kFirstStageIndex; i < scenes->items.size(); ++i)
    stages.push_back({fs::path(scenes->items[i].scalar).stem().string(), scenes->items[i].scalar, static_cast<int>(i)});
  return stages;
}

using escape_bench::EscapeBinary;
using escape_bench::TempDir;

// Runs `escape --headless` on a walk with a fresh data directory and its
// sprite cache under cache; false when it failed. Fills the child's peak
// resident memory in kB.
bool RunWalk(const fs::path& walk, const fs::path& shots, const fs::path& cache, long& peakKb) {
  const fs::path data = TempDir("data");
  std::vector<std::string> args = {"escape", "--headless", "--data-dir", data.string(), "--script", walk.string()};
  if (!shots.empty()) args.insert(args.end(), {"--screenshot-dir", shots.string()});
  const bool ok = escape_bench::RunChild(EscapeBinary(), args, {{"XDG_CACHE_HOME", cache.string()}}, peakKb);
  fs::remove_all(data);
  return ok;
}

// A fresh drawer each run, preloading at the scene's activation as the game
// does; warm: its disk cache filled by a run before the first.
void LoadToFirstTitleFrame(benchmark::State& state, const Stage& stage, bool warm) {
  eng::Log::SetQuiet(true);
  eng::TestDriver d(Assets());
  eng::SoftwareRenderer target(720, 1280);
  const fs::path cache = TempDir("title_cache");
  auto frame = [&] {
    eng::FrameDrawer drawer(Assets());
    if (warm) drawer.Sprites().UseDiskCache(cache);
    d.GetEngine().Scenes().afterActivation = [&] { drawer.Preload(d.GetEngine(), 720, 1280); };
    d.GetEngine().Scenes().LoadNow(stage.scene, stage.buildIndex);
    drawer.Draw(target, d.GetEngine());
    d.GetEngine().Scenes().afterActivation = nullptr;
  };
  if (warm) frame();
  for (auto _ : state) frame();
  fs::remove_all(cache);
  eng::Node* title = d.Find("/TitleView/Title");
  if (!title || !title->ActiveInHierarchy()) state.SkipWithError("the first frame is not the title view");
}

// The stage left alone on its title (or, room, in its first room after
// Start) until every fade has ended; then each iteration is one frame step
// and its drawing, which finds nothing to draw.
void Idle(benchmark::State& state, const Stage& stage, bool room) {
  eng::Log::SetQuiet(true);
  eng::TestDriver d(Assets());
  eng::FrameDrawer drawer(Assets());
  eng::SoftwareRenderer target(720, 1280);
  eng::Engine& e = d.GetEngine();
  d.Load(stage.scene);
  auto settle = [&](int steps) {
    for (int i = 0; i < steps; ++i) {
      e.Step();
      drawer.Draw(target, e);
    }
  };
  settle(120);
  if (room) {
    if (std::string why = d.Tap("/TitleView/Title/StartButton"); !why.empty()) throw std::runtime_error(why);
    settle(180);
  }
  long presented = 0;
  for (auto _ : state) {
    e.Step();
    presented += !drawer.Draw(target, e).Empty();
  }
  state.counters["presented"] = static_cast<double>(presented);
}

// False (and the benchmark skipped) when the walk cannot be played here.
bool CanPlay(benchmark::State& state, const Stage& stage) {
  if (!fs::exists(EscapeBinary())) {
    state.SkipWithError("escape is not built next to escape_bench");
    return false;
  }
  if (!fs::exists(stage.Walkthrough())) {
    state.SkipWithError(("the stage has no walkthrough " + stage.Walkthrough().string()).c_str());
    return false;
  }
  return true;
}

void WalkthroughHeadless(benchmark::State& state, const Stage& stage) {
  if (!CanPlay(state, stage)) return;
  long peakKb = 0;
  const fs::path cache = TempDir("walk_cache");
  for (auto _ : state) {
    if (!RunWalk(stage.Walkthrough(), {}, cache, peakKb)) {
      state.SkipWithError("the walkthrough failed");
      break;
    }
  }
  fs::remove_all(cache);
  state.counters["peak_MB"] = peakKb / 1024.0;
}

// The walkthrough with a `shot` after the lines for which enters(line).
fs::path ShotsWalk(const Stage& stage, const fs::path& dir, int& shots, bool (*enters)(const std::string&)) {
  std::ifstream in(stage.Walkthrough());
  std::ostringstream out;
  shots = 0;
  for (std::string line; std::getline(in, line);) {
    out << line << "\n";
    if (enters(line)) out << "shot s_" << ++shots << "\n";
  }
  const fs::path walk = dir / (stage.name + "-shots.walk");
  std::ofstream(walk) << out.str();
  return walk;
}

// Arrows and zooms, and the moves at the end of an animation (the walk
// checks the room it lands in).
bool EntersRoom(const std::string& line) {
  return (line.rfind("tap ", 0) == 0 &&
          (line.find("/Arrows/") != std::string::npos || line.find("/Zoom_") != std::string::npos)) ||
         line.rfind("expect room ", 0) == 0;
}
bool IsTap(const std::string& line) { return line.rfind("tap ", 0) == 0; }

int PngsIn(const fs::path& dir) {
  int n = 0;
  for (auto& e : fs::directory_iterator(dir)) n += e.path().extension() == ".png";
  return n;
}

// The walkthrough with a screenshot after the lines for which shootAfter
// holds, wall time and peak memory; cold: the sprite cache on disk emptied
// before each run; warm: filled by a run before the first.
void ShotWalk(benchmark::State& state, const Stage& stage, bool (*shootAfter)(const std::string&), bool warm) {
  if (!CanPlay(state, stage)) return;
  const fs::path dir = TempDir("shots"), cache = TempDir("shots_cache");
  int shots = 0;
  const fs::path walk = ShotsWalk(stage, dir, shots, shootAfter);
  long peakKb = 0;
  bool ok = !warm || RunWalk(walk, dir, cache, peakKb);
  for (auto _ : state) {
    if (!warm) {
      state.PauseTiming();
      fs::remove_all(cache);
      state.ResumeTiming();
    }
    if (!ok || !RunWalk(walk, dir, cache, peakKb)) {
      state.SkipWithError("the screenshot walk failed");
      ok = false;
      break;
    }
  }
  const int written = PngsIn(dir);
  fs::remove_all(dir);
  fs::remove_all(cache);
  state.counters["peak_MB"] = peakKb / 1024.0;
  state.counters["screenshots"] = written;
  if (ok && written != shots) state.SkipWithError("not every screenshot was written");
}

// One set per stage, named after it (BM_StageWalkthroughHeadless/lark).
[[maybe_unused]] const bool kRegistered = [] {
  for (const Stage& stage : StagesInBuildList()) {
    escape_bench::Register("BM_StageLoadToFirstTitleFrame/" + stage.name, LoadToFirstTitleFrame, stage, false)
        ->Unit(benchmark::kMillisecond);
    escape_bench::Register("BM_StageLoadToFirstTitleFrameWarm/" + stage.name, LoadToFirstTitleFrame, stage, true)
        ->Unit(benchmark::kMillisecond);
    escape_bench::Register("BM_StageIdleTitleFrame/" + stage.name, Idle, stage, false)
        ->Unit(benchmark::kMicrosecond)
        ->Iterations(600);
    escape_bench::Register("BM_StageIdleRoomFrame/" + stage.name, Idle, stage, true)
        ->Unit(benchmark::kMicrosecond)
        ->Iterations(600);
    escape_bench::Register("BM_StageWalkthroughHeadless/" + stage.name, WalkthroughHeadless, stage)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(3);
    escape_bench::Register("BM_StageScreenshotEveryTapCold/" + stage.name, ShotWalk, stage, IsTap, false)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(1);
    escape_bench::Register("BM_StageScreenshotEveryTapWarm/" + stage.name, ShotWalk, stage, IsTap, true)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(1);
    escape_bench::Register("BM_StageScreenshotEveryRoomPeakMemory/" + stage.name, ShotWalk, stage, EntersRoom, false)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(1);
  }
  return true;
}();

}  // namespace
