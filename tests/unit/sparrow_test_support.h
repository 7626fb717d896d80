// The real Sparrow scene (assets/scenes/sparrow.yaml) driven from GoogleTest:
// a session on its own data directory, the game view entered past the
// opening, and helpers to lay out a saved state and look at rooms.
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

namespace sparrow {

inline const std::string kRooms = "/GameView/Game/GamePanel/Rooms/";
inline const std::string kCommonUI = "/GameView/Game/GamePanel/CommonUI";
inline const std::string kDialog = "/GameView/Game/ItemPanel/ItemDialog";
inline const std::string kClearDialog = "/GameView/Game/Dialogs/ClearDialog";
inline std::string Slot(int i) { return "/GameView/Game/ItemPanel/ItemUI/ItemBar/Slot" + std::to_string(i); }

using game::Flag;
using game::Item;
using game::ItemStatus;
using game::LogicStatus;

struct Session {
  // opening: let the opening play on entry (a new game); otherwise it has
  // been seen already.
  explicit Session(bool opening = false) : driver(eng::SourceRoot() / "assets") {
    eng::Log::SetQuiet(true);
    driver.Load("scenes/sparrow.yaml");
    driver.Advance(0.7f);  // the title's fade-in
    if (!opening) clear({1});
    tap("/TitleView/Title/StartButton");
  }

  game::DataManager& data() { return game::DataManager::Instance(); }
  game::ItemManager& items() { return game::ItemManager::Instance(); }

  void tap(const std::string& path) { EXPECT_EQ(driver.Tap(path), "") << path; }
  void tapIn(const std::string& room, const std::string& node) { tap(kRooms + room + "/" + node); }

  // Saved state without play.
  void hold(std::initializer_list<int> numbers) {
    for (int n : numbers) items().AddItem(Item(n));
  }
  void used(std::initializer_list<int> numbers) {
    for (int n : numbers) data().SaveItemStatus(Item(n), ItemStatus::Used);
  }
  void clear(std::initializer_list<int> numbers) {
    for (int n : numbers) data().SaveFlagStatus(Flag(n), LogicStatus::Clear);
  }
  ItemStatus status(int item) { return data().GetItemStatus(Item(item)); }
  bool isClear(int flag) { return data().IsClearFlag(Flag(flag)); }

  void enter(const std::string& room) {
    game::Room* r = driver.Get<game::Room>(kRooms + room);
    ASSERT_NE(r, nullptr) << room;
    game::RoomManager::Instance().MoveRoom(r);
  }
  std::string room() {
    game::Room* r = game::RoomManager::Instance().GetCurrentRoom();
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
  int slotOf(int number) {
    for (int i = 0; i < game::ItemManager::MAX_ITEM_NUM; ++i)
      if (data().GetBelongingItem(i) == Item(number)) return i;
    return -1;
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
  // The pictures the room shows from now on, one per frame change, for
  // `seconds` of play.
  std::vector<std::string> framesOf(const std::string& room, float seconds) {
    std::vector<std::string> seen{roomSprite(room)};
    for (float t = 0; t < seconds; t += 1.0f / 60) {
      driver.Frames(1);
      if (roomSprite(room) != seen.back()) seen.push_back(roomSprite(room));
    }
    return seen;
  }

  std::vector<std::string> sounds() { return driver.GetEngine().Sound().History(); }
  bool played(const std::string& name) {
    auto h = sounds();
    return std::find(h.begin(), h.end(), name) != h.end();
  }
  void clearSounds() { driver.GetEngine().Sound().ClearHistory(); }

  eng::TestDriver driver;
};

}  // namespace sparrow
