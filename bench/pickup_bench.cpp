// One tap that picks up an item: the coin on the shelf of the test stage (no
// animation, so the tap saves the slot list and the item-state list and
// redraws the room within its frame). Measured twice:
//   - DurableDisk: the store on /var/tmp (or $SAVE_BENCH_DIR), two fsync'd
//     replaces per tap: the real cost on a phone-like disk;
//   - Tmpfs: the store on /dev/shm, where fsync returns at once: the cost of
//     the game's own work (hit test, click, two list serialisations, redraw,
//     one frame step).
// The tap itself is timed; putting the coin back on the shelf between taps
// is not.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/log.h"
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

void PickUp(benchmark::State& state, const fs::path& dir) {
  eng::Log::SetQuiet(true);
  {
    eng::TestDriver driver(eng::SourceRoot() / "tests/fixtures/teststage", dir);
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
      state.ResumeTiming();
      const std::string why = driver.Tap(kRooms + "Room_02_01/Coin");
      if (!why.empty() || !game::ItemManager::Instance().HaveItem(coin)) {
        state.SkipWithError(why.empty() ? "coin not picked up" : why.c_str());
        break;
      }
    }
  }
  fs::remove_all(dir);
}

void BM_PickUpTap_DurableDisk(benchmark::State& state) {
  const char* base = std::getenv("SAVE_BENCH_DIR");
  PickUp(state, Dir(base ? base : "/var/tmp", "disk"));
}
BENCHMARK(BM_PickUpTap_DurableDisk)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_PickUpTap_Tmpfs(benchmark::State& state) { PickUp(state, Dir("/dev/shm", "tmpfs")); }
BENCHMARK(BM_PickUpTap_Tmpfs)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
