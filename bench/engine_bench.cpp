// Engine costs that bound every scene: loading a large scene file, and one
// frame step with many live tweens and sequences.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "bench_support.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/node_actions.h"
#include "engine/scene_manager.h"
#include "engine/sequence.h"
#include "engine/test_driver.h"
#include "engine/tween.h"

namespace fs = std::filesystem;

namespace {

// An asset root with a small scene and one of 40 groups x 50 nodes, each
// node with three components.
fs::path MakeAssetRoot(int nodes) {
  // Both benchmarks here use this same path within one process, so each removes the tree when
  // done; the pid keeps concurrent runs apart.
  const fs::path root = fs::temp_directory_path() / ("escape_bench_scene_" + std::to_string(::getpid()));
  fs::create_directories(root / "scenes");
  std::ofstream(root / "build.yaml") << "scenes:\n  - scenes/empty.yaml\n  - scenes/big.yaml\n";
  std::ofstream(root / "scenes/empty.yaml") << "nodes:\n  - name: Empty\n";
  // The stream is flushed and closed on return, so the caller finds the whole file on disk.
  std::ofstream big(root / "scenes/big.yaml");
  big << "nodes:\n  - name: Big\n    size: [720, 1280]\n    components: [{type: Canvas}]\n    children:\n";
  const int perGroup = 50;
  // Groups are filled in turn and the last takes what is left: 2000 nodes make 40 full groups,
  // 1000 make 20, and 120 would make 50, 50 and 20.
  for (int g = 0; g * perGroup < nodes; ++g) {
    big << "      - name: Group" << g << "\n        children:\n";
    for (int i = 0; i < perGroup && g * perGroup + i < nodes; ++i) {
      big << "          - name: Node" << i << "\n"
          << "            position: [" << i << ", " << g << ", 0]\n"
          << "            size: [88, 88]\n"
          << "            components:\n"
          << "              - {type: Image, color: [0.5, 0.5, 0.5, 1], raycastTarget: false}\n"
          << "              - {type: Text, text: \"label " << i << "\", fontSize: 24}\n"
          << "              - {type: NodeActions, targets: [../Node0], message: m" << i << "}\n";
    }
  }
  return root;
}

void BM_LoadScene2000Nodes(benchmark::State& state) {
  eng::Log::SetQuiet(true);
  // The inner block ends the driver before its asset root is deleted.
  const fs::path root = MakeAssetRoot(2000);
  {
    eng::TestDriver driver(root);
    for (auto _ : state) {
      state.PauseTiming();
      driver.Load("scenes/empty.yaml");  // tear the big one down outside the timing
      state.ResumeTiming();
      driver.Load("scenes/big.yaml");
    }
  }
  fs::remove_all(root);
}
ESCAPE_BENCHMARK(BM_LoadScene2000Nodes)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Each resumption adds one tick to the counter its caller owns, then the wait hands control back;
// without it the endless loop would never return.
eng::Sequence Ticker(int* ticks) {
  for (;;) {
    ++*ticks;
    co_await eng::Wait(0);
  }
}

void BM_FrameStep1000Tweens1000Sequences(benchmark::State& state) {
  eng::Log::SetQuiet(true);
  const fs::path root = MakeAssetRoot(1000);
  {
    eng::TestDriver driver(root);
    driver.Load("scenes/big.yaml");
    eng::Engine& engine = eng::Engine::Get();
    int ticks = 0;
    int started = 0;
    for (int g = 0; g < 20; ++g)
      for (int i = 0; i < 50; ++i) {
        // Node names repeat in every group, so the group is part of the path. The 20 x 50 bounds
        // must match the 1000 nodes made above, since each result is used unchecked.
        eng::Node* n = driver.Find("/Big/Group" + std::to_string(g) + "/Node" + std::to_string(i));
        // Long enough to stay live for the whole benchmark.
        engine.GetTweens().Move(n, {float(i), float(g) + 100, 0}, 1e6f);
        n->GetComponent<eng::NodeActions>()->StartSequence(Ticker(&ticks));
        ++started;
      }
    // After an error is set, the timed loop below runs no iterations.
    if (engine.GetTweens().ActiveCount() != 1000 || started != 1000) state.SkipWithError("setup failed");
    for (auto _ : state) engine.Step();
    state.counters["live_tweens"] = double(engine.GetTweens().ActiveCount());
    // The added 1 stands for a round of ticks besides the timed steps: 100,000 ticks over 99 steps
    // give 1000 per frame. It also keeps the divisor above zero when no step ran.
    state.counters["sequence_steps_per_frame"] = double(ticks) / double(state.iterations() + 1);
  }
  fs::remove_all(root);
}
ESCAPE_BENCHMARK(BM_FrameStep1000Tweens1000Sequences)->Unit(benchmark::kMicrosecond);

}  // namespace
