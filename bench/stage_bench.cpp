// Every stage of the build list (assets/build.yaml, build index 2 on), on
// its real assets; STAGE is the scene's file name (lark for
// scenes/lark.yaml):
//  - from the start of the stage's scene load to its first drawn frame (the
//    title view), with an empty sprite cache (target under 150 ms);
//  - its whole walkthrough assets/walkthroughs/STAGE.walk played by
//    `escape --headless` from a fresh data directory, wall time (target
//    under 5 s);
//  - peak resident memory of the same walk with a screenshot after every
//    arrow and zoom tap, so every room is drawn (target under 200 MB), read
//    from the child's /proc status while it runs.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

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

fs::path Assets() { return eng::SourceRoot() / "assets"; }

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

fs::path TempDir(const std::string& name) {
  const fs::path dir = fs::temp_directory_path() / ("stage_bench_" + name + "_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

fs::path EscapeBinary() {
  char buf[4096];
  const ssize_t n = readlink("/proc/self/exe", buf, sizeof(buf) - 1);
  if (n <= 0) return "escape";
  buf[n] = '\0';
  return fs::path(buf).parent_path() / "escape";
}

// The child's own peak resident memory (kB) as /proc reports it; 0 once its
// memory is gone. Read while it runs, so a fork's copy of this process's
// memory, which rusage would count, is left out: the last value read is that
// of the exec'd game, which only grows.
long ReadHighWater(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  return 0;
}

// Runs `escape --headless` on a walk with a fresh data directory; false when
// it failed. Fills the child's peak resident memory in kB.
bool RunWalk(const fs::path& walk, const fs::path& shots, long& peakKb) {
  const fs::path bin = EscapeBinary();
  const fs::path data = TempDir("data");
  std::vector<std::string> args = {"escape", "--headless", "--data-dir", data.string(), "--script", walk.string()};
  if (!shots.empty()) args.insert(args.end(), {"--screenshot-dir", shots.string()});
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    if (!freopen("/dev/null", "w", stderr)) _exit(126);
    execv(bin.c_str(), argv.data());
    _exit(127);
  }
  int status = 0;
  peakKb = 0;
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (long hwm = ReadHighWater(pid); hwm > 0) peakKb = hwm;
    usleep(2000);
  }
  fs::remove_all(data);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void LoadToFirstTitleFrame(benchmark::State& state, const Stage& stage) {
  eng::Log::SetQuiet(true);
  eng::TestDriver d(Assets());
  eng::SoftwareRenderer target(720, 1280);
  for (auto _ : state) {
    eng::FrameDrawer drawer(Assets());
    d.GetEngine().Scenes().LoadNow(stage.scene, stage.buildIndex);
    drawer.Draw(target, d.GetEngine());
  }
  eng::Node* title = d.Find("/TitleView/Title");
  if (!title || !title->ActiveInHierarchy()) state.SkipWithError("the first frame is not the title view");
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
  for (auto _ : state) {
    if (!RunWalk(stage.Walkthrough(), {}, peakKb)) {
      state.SkipWithError("the walkthrough failed");
      return;
    }
  }
  state.counters["peak_MB"] = peakKb / 1024.0;
}

// The walkthrough with a `shot` in every room it enters.
fs::path ShotsWalk(const Stage& stage, const fs::path& dir, int& shots) {
  std::ifstream in(stage.Walkthrough());
  std::ostringstream out;
  shots = 0;
  for (std::string line; std::getline(in, line);) {
    out << line << "\n";
    // Arrows and zooms, and the moves at the end of an animation (the walk
    // checks the room it lands in).
    const bool entersRoom = (line.rfind("tap ", 0) == 0 && (line.find("/Arrows/") != std::string::npos ||
                                                            line.find("/Zoom_") != std::string::npos)) ||
                            line.rfind("expect room ", 0) == 0;
    if (entersRoom) out << "shot room_" << ++shots << "\n";
  }
  const fs::path walk = dir / (stage.name + "-shots.walk");
  std::ofstream(walk) << out.str();
  return walk;
}

void ScreenshotEveryRoomPeakMemory(benchmark::State& state, const Stage& stage) {
  if (!CanPlay(state, stage)) return;
  const fs::path dir = TempDir("shots");
  int shots = 0;
  const fs::path walk = ShotsWalk(stage, dir, shots);
  long peakKb = 0;
  for (auto _ : state) {
    if (!RunWalk(walk, dir, peakKb)) {
      state.SkipWithError("the screenshot walk failed");
      break;
    }
  }
  int written = 0;
  for (auto& e : fs::directory_iterator(dir)) written += e.path().extension() == ".png";
  fs::remove_all(dir);
  state.counters["peak_MB"] = peakKb / 1024.0;
  state.counters["screenshots"] = written;
  if (written != shots) state.SkipWithError("not every screenshot was written");
}

// One set of the three per stage, named after it (BM_StageWalkthroughHeadless/lark).
[[maybe_unused]] const bool kRegistered = [] {
  for (const Stage& stage : StagesInBuildList()) {
    benchmark::RegisterBenchmark(("BM_StageLoadToFirstTitleFrame/" + stage.name).c_str(), LoadToFirstTitleFrame, stage)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("BM_StageWalkthroughHeadless/" + stage.name).c_str(), WalkthroughHeadless, stage)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(3);
    benchmark::RegisterBenchmark(("BM_StageScreenshotEveryRoomPeakMemory/" + stage.name).c_str(),
                                 ScreenshotEveryRoomPeakMemory, stage)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(1);
  }
  return true;
}();

}  // namespace
