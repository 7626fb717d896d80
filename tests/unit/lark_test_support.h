// The real Lark scene (assets/scenes/lark.yaml) driven from GoogleTest: a
// session on its own data directory, the game view entered, and helpers to
// lay out a saved state and look at rooms.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/sound.h"
#include "engine/test_driver.h"
#include "engine/ui.h"
#include "game/core/data_manager.h"
#include "game/core/enums.h"
#include "game/items/item_manager.h"
#include "game/rooms/room_manager.h"
#include "game/ui/game_manager.h"

namespace lark {

inline const std::string kRooms = "/GameView/Game/GamePanel/Rooms/";
inline const std::string kCommonUI = "/GameView/Game/GamePanel/CommonUI";
inline const std::string kDialog = "/GameView/Game/ItemPanel/ItemDialog";
inline std::string Slot(int i) { return "/GameView/Game/ItemPanel/ItemUI/ItemBar/Slot" + std::to_string(i); }

using game::Flag;
using game::Item;
using game::ItemStatus;
using game::ItemTypes;
using game::LogicFlags;
using game::LogicStatus;

struct Session {
  // dataDir empty: a fresh one. enter: into the game view as a player
  // would (Start on a new save, Continue on a started one).
  explicit Session(const std::filesystem::path& dataDir = {}, bool enter = true)
      : driver(eng::SourceRoot() / "assets", dataDir) {
    eng::Log::SetQuiet(true);
    driver.Load("scenes/lark.yaml");
    driver.Advance(0.7f);  // the title's fade-in covers the screen until then
    if (enter) tap(data().LoadGameStarted() ? "/TitleView/Title/ContinueButton" : "/TitleView/Title/StartButton");
  }

  game::DataManager& data() { return game::DataManager::Instance(); }
  game::ItemManager& items() { return game::ItemManager::Instance(); }
  game::RoomManager& rooms() { return game::RoomManager::Instance(); }

  void play(const std::string& lines) { EXPECT_EQ(driver.Script(lines), "") << lines; }
  void tap(const std::string& path) { EXPECT_EQ(driver.Tap(path), "") << path; }
  void tapIn(const std::string& room, const std::string& node) { tap(kRooms + room + "/" + node); }

  // Saved state without play: items held in the next free slots, items
  // used, flags cleared.
  void hold(std::initializer_list<int> numbers) {
    for (int n : numbers) items().AddItem(Item(n));
  }
  void used(std::initializer_list<int> numbers) {
    for (int n : numbers) data().SaveItemStatus(Item(n), ItemStatus::Used);
  }
  void clear(std::initializer_list<int> numbers) {
    for (int n : numbers) data().SaveFlagStatus(Flag(n), LogicStatus::Clear);
  }

  void enter(const std::string& room) {
    game::Room* r = driver.Get<game::Room>(kRooms + room);
    ASSERT_NE(r, nullptr) << room;
    rooms().MoveRoom(r);
  }
  std::string room() {
    game::Room* r = rooms().GetCurrentRoom();
    return r ? r->GetNode().Name() : "";
  }
  // Selects a held item through its slot (one tap).
  void select(int number) {
    for (int i = 0; i < game::ItemManager::MAX_ITEM_NUM; ++i)
      if (data().GetBelongingItem(i) == Item(number)) {
        tap(Slot(i));
        return;
      }
    ADD_FAILURE() << "Item" << number << " is not held";
  }

  bool visible(const std::string& path) {
    eng::Node* n = driver.Find(path);
    return n && n->ActiveInHierarchy();
  }
  bool shownIn(const std::string& room, const std::string& node) { return visible(kRooms + room + "/" + node); }
  std::string sprite(const std::string& path) {
    eng::Image* image = driver.Get<eng::Image>(path);
    return image ? image->sprite.path : "(no image)";
  }
  std::string roomSprite(const std::string& room) { return sprite(kRooms + room); }

  std::vector<std::string> sounds() { return driver.GetEngine().Sound().History(); }
  bool played(const std::string& name) {
    auto h = sounds();
    return std::find(h.begin(), h.end(), name) != h.end();
  }
  void clearSounds() { driver.GetEngine().Sound().ClearHistory(); }

  eng::TestDriver driver;
};

}  // namespace lark
