// The two taps whose saves a player waits on, with the durable writes they
// make counted (counter "writes", per iteration):
//   - PickUpTap: one tap that picks up an item, the coin on the shelf of the
//     test stage (no animation, so the tap saves the slot and the item state
//     and redraws the room within its frame): one write (target under
//     0.9 ms on a real disk);
//   - LarkFirstStart: Lark's scene loaded on an empty data directory and
//     its Start tapped (the stage is marked started and the first room
//     shown); the fade-in between the two is not timed. Two writes: the
//     language choice, a file of its own, when the scene loads, and the
//     stage file, with its defaults, on Start.
// Each is measured twice:
//   - DurableDisk: the store on /var/tmp (or $SAVE_BENCH_DIR): fsync'd
//     replaces, the real cost on a phone-like disk;
//   - Tmpfs: the store on /dev/shm, where fsync returns at once: the cost of
//     the game's own work.
// Only the measured step is timed; putting the coin back on the shelf, or
// emptying the data directory, between iterations is not.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "bench_support.h"
#include "engine/log.h"
#include "engine/save_store.h"
#include "engine/test_driver.h"
#include "game/core/data_manager.h"
#include "game/items/item_manager.h"
#include "game/rooms/room_manager.h"
#include "game/ui/game_manager.h"

namespace {

namespace fs = std::filesystem;

const std::string kRooms = "/GameView/Game/GamePanel/Rooms/";

fs::path Dir(const char* base, const char* name) {
  const fs::path dir = fs::path(base) / (std::string("pickup_bench_") + name + "_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

fs::path DiskBase() {
  const char* base = std::getenv("SAVE_BENCH_DIR");
  return base ? base : "/var/tmp";
}

// Counts the durable writes of the store into a counter that outlives it.
void CountWrites(eng::TestDriver& driver, const std::shared_ptr<long>& writes) {
  driver.GetEngine().Saves().SetWriteObserver([writes](std::string_view) { ++*writes; });
}

void PickUp(benchmark::State& state, const fs::path& dir) {
  eng::Log::SetQuiet(true);
  auto writes = std::make_shared<long>(0);
  long taps = 0;
  {
    eng::TestDriver driver(escape_bench::Root() / "tests/fixtures/teststage", dir);
    driver.Load("scenes/teststage.yaml");
    game::GameManager::Instance().ShowGame();
    auto& rooms = game::RoomManager::Instance();
    auto* shelf = driver.Get<game::Room>(kRooms + "Room_02_01");
    const game::ItemTypes coin = game::Item(3);
    for (auto _ : state) {
      state.PauseTiming();
      auto& data = game::DataManager::Instance();
      data.SaveBelongingItem(0, game::ItemTypes::None);
      data.SaveItemStatus(coin, game::ItemStatus::None);
      game::ItemManager::Instance().ResetItemButtons();
      rooms.MoveRoom(shelf);
      driver.Frames(1);  // the reset is saved outside the measured tap
      CountWrites(driver, writes);
      state.ResumeTiming();
      const std::string why = driver.Tap(kRooms + "Room_02_01/Coin");
      state.PauseTiming();
      driver.GetEngine().Saves().SetWriteObserver({});
      ++taps;
      state.ResumeTiming();
      if (!why.empty() || !game::ItemManager::Instance().HaveItem(coin)) {
        state.SkipWithError(why.empty() ? "coin not picked up" : why.c_str());
        break;
      }
    }
  }
  state.counters["writes"] = taps ? static_cast<double>(*writes) / taps : 0;
  fs::remove_all(dir);
}

void BM_PickUpTap_DurableDisk(benchmark::State& state) { PickUp(state, Dir(DiskBase().c_str(), "disk")); }
ESCAPE_BENCHMARK(BM_PickUpTap_DurableDisk)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_PickUpTap_Tmpfs(benchmark::State& state) { PickUp(state, Dir("/dev/shm", "tmpfs")); }
ESCAPE_BENCHMARK(BM_PickUpTap_Tmpfs)->Unit(benchmark::kMicrosecond)->UseRealTime();

void FirstStart(benchmark::State& state, const fs::path& dir) {
  eng::Log::SetQuiet(true);
  auto writes = std::make_shared<long>(0);
  long starts = 0;
  for (auto _ : state) {
    state.PauseTiming();
    fs::remove_all(dir);
    fs::create_directories(dir);
    {
      eng::TestDriver driver(escape_bench::Root() / "assets", dir);
      CountWrites(driver, writes);
      state.ResumeTiming();
      driver.Load("scenes/lark.yaml");
      driver.Frames(1);
      state.PauseTiming();
      driver.Advance(0.6f);  // the title's fade-in blocks taps
      state.ResumeTiming();
      const std::string why = driver.Tap("/TitleView/Title/StartButton");
      state.PauseTiming();
      driver.GetEngine().Saves().SetWriteObserver({});
      if (!why.empty() || !game::GameManager::Instance().IsGameActive()) {
        state.SkipWithError(why.empty() ? "Start did not show the game" : why.c_str());
        break;
      }
      ++starts;
    }
    state.ResumeTiming();
  }
  state.counters["writes"] = starts ? static_cast<double>(*writes) / starts : 0;
  fs::remove_all(dir);
}

void BM_LarkFirstStart_DurableDisk(benchmark::State& state) { FirstStart(state, Dir(DiskBase().c_str(), "start_disk")); }
ESCAPE_BENCHMARK(BM_LarkFirstStart_DurableDisk)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LarkFirstStart_Tmpfs(benchmark::State& state) { FirstStart(state, Dir("/dev/shm", "start_tmpfs")); }
ESCAPE_BENCHMARK(BM_LarkFirstStart_Tmpfs)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
