// The test stage (tests/fixtures/teststage) driven from GoogleTest: paths of
// its nodes and a fixture that loads it on a data directory of its own.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/save_store.h"
#include "engine/sound.h"
#include "engine/test_driver.h"
#include "game/core/data_manager.h"
#include "game/items/item_manager.h"
#include "game/rooms/room_manager.h"
#include "game/ui/game_manager.h"

namespace teststage {

inline const std::string G = "/GameView/Game";
inline const std::string kRooms = G + "/GamePanel/Rooms/";
inline const std::string kArrows = G + "/GamePanel/CommonUI/Arrows/";
inline const std::string kCommonUI = G + "/GamePanel/CommonUI";
inline const std::string kItemUI = G + "/ItemPanel/ItemUI";
inline const std::string kDialog = G + "/ItemPanel/ItemDialog";
inline std::string Slot(int i) { return G + "/ItemPanel/ItemUI/ItemBar/Slot" + std::to_string(i); }

inline constexpr game::ItemTypes kTin = game::Item(1), kKey = game::Item(2), kCoin = game::Item(3),
                                 kOpener = game::Item(4);
inline constexpr game::LogicFlags kDoorFlag = game::Flag(1), kLidFlag = game::Flag(2);

// A fresh directory of this process (tests run in parallel processes).
inline std::filesystem::path TempDir(const std::string& name) {
  auto dir = std::filesystem::temp_directory_path() / (name + "_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

inline std::filesystem::path Root() { return eng::SourceRoot() / "tests/fixtures/teststage"; }

// One process-local session of the test stage on a data directory.
struct Session {
  explicit Session(const std::filesystem::path& dataDir = {}, bool load = true) : driver(Root(), dataDir) {
    eng::Log::SetQuiet(true);
    if (load) driver.Load("scenes/teststage.yaml");
  }
  game::DataManager& data() { return game::DataManager::Instance(); }
  game::ItemManager& items() { return game::ItemManager::Instance(); }
  game::RoomManager& rooms() { return game::RoomManager::Instance(); }
  game::GameManager& gm() { return game::GameManager::Instance(); }
  eng::Node* node(const std::string& path) { return driver.Find(path); }
  bool visible(const std::string& path) {
    eng::Node* n = node(path);
    return n && n->ActiveInHierarchy();
  }
  std::string room() {
    game::Room* r = rooms().GetCurrentRoom();
    return r ? r->GetNode().Name() : "";
  }
  game::Room* roomAt(const std::string& name) { return driver.Get<game::Room>(kRooms + name); }
  // Runs play-script lines; a failure fails the test with the lines.
  void play(const std::string& lines) {
    const std::string failed = driver.Script(lines);
    EXPECT_EQ(failed, "");
  }
  std::vector<std::string> sounds() { return driver.GetEngine().Sound().History(); }
  void clearSounds() { driver.GetEngine().Sound().ClearHistory(); }
  // Counts the durable writes from now on.
  int* countWrites() {
    auto counter = std::make_shared<int>(0);
    writes = counter;
    driver.GetEngine().Saves().SetWriteObserver([counter](std::string_view) { ++*counter; });
    return counter.get();
  }

  eng::TestDriver driver;
  std::shared_ptr<int> writes;
};

}  // namespace teststage
