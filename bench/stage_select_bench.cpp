// The stage-select grid on the real assets: finding the stages of the build
// list (each stage scene read for its settings) and the whole scene load to
// the cards filled.
#include <benchmark/benchmark.h>

#include "engine/log.h"
#include "engine/test_driver.h"
#include "game/ui/stage_list.h"

namespace {

void BM_FindStages(benchmark::State& state) {
  eng::Log::SetQuiet(true);
  eng::TestDriver d(eng::SourceRoot() / "assets");
  std::size_t found = 0;
  for (auto _ : state) found = game::FindStages().size();
  state.counters["stages"] = static_cast<double>(found);
}
BENCHMARK(BM_FindStages)->Unit(benchmark::kMillisecond);

void BM_StageSelectLoadToCards(benchmark::State& state) {
  eng::Log::SetQuiet(true);
  eng::TestDriver d(eng::SourceRoot() / "assets");
  for (auto _ : state) {
    d.Load("scenes/stage_select.yaml");
    d.Frames(1);  // the start hooks fill the cards
  }
}
BENCHMARK(BM_StageSelectLoadToCards)->Unit(benchmark::kMillisecond);

}  // namespace
