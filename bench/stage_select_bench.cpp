// The stage-select grid on the real assets: finding the stages of the build
// list (each stage scene read for its settings) and the whole scene load to
// the cards filled.
#include <benchmark/benchmark.h>

#include "bench_support.h"
#include "engine/log.h"
#include "engine/test_driver.h"
#include "game/ui/stage_list.h"

namespace {

void BM_FindStages(benchmark::State& state) {
  eng::Log::SetQuiet(true);
  eng::TestDriver d(escape_bench::Root() / "assets");
  std::size_t found = 0;
  for (auto _ : state) found = game::FindStages().size();
  state.counters["stages"] = static_cast<double>(found);
}
ESCAPE_BENCHMARK(BM_FindStages)->Unit(benchmark::kMillisecond);

void BM_StageSelectLoadToCards(benchmark::State& state) {
  eng::Log::SetQuiet(true);
  eng::TestDriver d(escape_bench::Root() / "assets");
  for (auto _ : state) {
    d.Load("scenes/stage_select.yaml");
    d.Frames(1);  // the start hooks fill the cards
  }
}
ESCAPE_BENCHMARK(BM_StageSelectLoadToCards)->Unit(benchmark::kMillisecond);

}  // namespace
