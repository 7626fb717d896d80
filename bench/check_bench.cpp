// The stage checker's exploration, one core, as CI runs it:
//   - TestStage: the whole exploration of the test stage (to its door);
//   - Lark: the whole exploration of stage Lark (one order of its
//     independent tasks) within the default state bound; the counters give
//     the states and save states reached, whether the bound ended the run,
//     the shortest clear's taps and the dead ends, so a faster run can be
//     checked to find the same;
//   - LarkRestarts: the restart proof on every durable write of Lark's
//     walkthrough (escape-check --restarts); counters: the writes, and how
//     many of them leave a save the stage is still finishable from, and how
//     many do not.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bench_support.h"
#include "engine/test_driver.h"
#include "tools/escape_check/check.h"
#include "tools/escape_check/restart_proof.h"

namespace {

escape_check::Options options(const std::string& scene) {
  escape_check::Options o;
  std::string error;
  if (!escape_check::ResolveScene(std::filesystem::path(ESCAPE_SOURCE_DIR) / scene, o.assetRoot, o.sceneFile, error)) o.sceneFile.clear();
  return o;
}

void run(benchmark::State& state, escape_check::Options o) {
  if (o.sceneFile.empty()) {
    state.SkipWithError("scene not found");
    return;
  }
  escape_check::Report r;
  for (auto _ : state) r = escape_check::CheckScene(o);
  state.counters["states"] = static_cast<double>(r.states);
  state.counters["save_states"] = static_cast<double>(r.saveStates);
  state.counters["bound_hit"] = r.boundHit ? 1 : 0;
  state.counters["clear_reachable"] = r.clearReachable ? 1 : 0;
  state.counters["clear_taps"] = static_cast<double>(r.shortestClear.size());
  state.counters["dead_ends"] = static_cast<double>(r.deadEndCount);
  state.counters["replays"] = static_cast<double>(r.replays);
}

void BM_CheckTestStage(benchmark::State& state) {
  escape_check::Options o = options("tests/fixtures/teststage/scenes/teststage.yaml");
  o.goal = "flag:LogicFlag001";
  o.entryRooms = {"Room_04"};
  run(state, o);
}
ESCAPE_BENCHMARK(BM_CheckTestStage)->Unit(benchmark::kMillisecond);

void BM_CheckLark(benchmark::State& state) {
  escape_check::Options o = options("assets/scenes/lark.yaml");
  run(state, o);
}
ESCAPE_BENCHMARK(BM_CheckLark)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_LarkRestarts(benchmark::State& state) {
  escape_check::Options o = options("assets/scenes/lark.yaml");
  escape_check::RestartOptions restarts;
  restarts.walk = std::filesystem::path(ESCAPE_SOURCE_DIR) / "assets/walkthroughs/lark.walk";
  escape_check::RestartProof p;
  for (auto _ : state) p = escape_check::ProveRestarts(o, restarts);
  std::size_t ok = 0;
  for (auto& c : p.cases) ok += c.ok ? 1 : 0;
  state.counters["writes"] = p.writes;
  state.counters["finishable"] = static_cast<double>(ok);
  state.counters["failed"] = static_cast<double>(p.cases.size() - ok);
}
BENCHMARK(BM_LarkRestarts)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
