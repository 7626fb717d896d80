// A stage scene of assets/ driven from GoogleTest: a session on its own data
// directory, saved state laid out without play, rooms entered directly, and
// what a player would see and hear read back.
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

namespace stage_test {

inline const std::string kRooms = "/GameView/Game/GamePanel/Rooms/";
inline const std::string kCommonUI = "/GameView/Game/GamePanel/CommonUI";
inline const std::string kDialog = "/GameView/Game/ItemPanel/ItemDialog";
inline std::string Slot(int i) { return "/GameView/Game/ItemPanel/ItemUI/ItemBar/Slot" + std::to_string(i); }

using game::Flag;
using game::Item;
using game::ItemStatus;
using game::ItemTypes;
using game::LogicStatus;

// One thing a player does, as the save file sees it.
struct PlayEvent {
  enum Kind { Got, Used, Clear } kind;
  int number;  // item or flag number
};

// Position of an event in a play (the save state after it is "done up to
// here"); -1, and a test failure, when the play has no such event.
inline int IndexOf(const std::vector<PlayEvent>& play, PlayEvent::Kind kind, int number) {
  for (int i = 0; i < static_cast<int>(play.size()); ++i)
    if (play[i].kind == kind && play[i].number == number) return i;
  ADD_FAILURE() << "no such event in the play";
  return -1;
}

struct StageSession {
  // scene: "scenes/dunlin.yaml". Before the game view opens, `beforeStart`
  // flags are cleared (a seen opening, for instance); enter false stays on
  // the title view.
  StageSession(const std::string& scene, std::initializer_list<int> beforeStart = {}, bool enter = true,
               const std::filesystem::path& dataDir = {})
      : driver(eng::SourceRoot() / "assets", dataDir) {
    eng::Log::SetQuiet(true);
    driver.Load(scene);
    driver.Advance(0.7f);  // the title's fade-in covers the screen until then
    clear(beforeStart);
    if (enter) tap(data().LoadGameStarted() ? "/TitleView/Title/ContinueButton" : "/TitleView/Title/StartButton");
  }

  game::DataManager& data() { return game::DataManager::Instance(); }
  game::ItemManager& items() { return game::ItemManager::Instance(); }
  game::RoomManager& rooms() { return game::RoomManager::Instance(); }

  void tap(const std::string& path) { EXPECT_EQ(driver.Tap(path), "") << path; }
  void tapIn(const std::string& room, const std::string& node) { tap(kRooms + room + "/" + node); }

  void hold(std::initializer_list<int> numbers) {
    for (int n : numbers) items().AddItem(Item(n));
  }
  void used(std::initializer_list<int> numbers) {
    for (int n : numbers) data().SaveItemStatus(Item(n), ItemStatus::Used);
  }
  void clear(std::initializer_list<int> numbers) {
    for (int n : numbers) data().SaveFlagStatus(Flag(n), LogicStatus::Clear);
  }
  // The save state after events 0..through (none for through -1).
  void replay(const std::vector<PlayEvent>& events, int through) {
    for (int i = 0; i <= through && i < static_cast<int>(events.size()); ++i) apply(events[i]);
  }
  void apply(const PlayEvent& e) {
    if (e.kind == PlayEvent::Clear)
      data().SaveFlagStatus(Flag(e.number), LogicStatus::Clear);
    else
      data().SaveItemStatus(Item(e.number), e.kind == PlayEvent::Got ? ItemStatus::Belonging : ItemStatus::Used);
  }

  bool isClear(int flag) { return data().IsClearFlag(Flag(flag)); }
  ItemStatus status(int item) { return data().GetItemStatus(Item(item)); }
  int slotOf(int item) {
    for (int i = 0; i < game::ItemManager::MAX_ITEM_NUM; ++i)
      if (data().GetBelongingItem(i) == Item(item)) return i;
    return -1;
  }

  // Moves to the room and lets one frame pass, as a player sees a view
  // before tapping it (dials reset themselves on their first frame).
  void enter(const std::string& room) {
    game::Room* r = driver.Get<game::Room>(kRooms + room);
    ASSERT_NE(r, nullptr) << room;
    rooms().MoveRoom(r);
    driver.Frames(1);
  }
  std::string room() {
    game::Room* r = rooms().GetCurrentRoom();
    return r ? r->GetNode().Name() : "";
  }
  // Selects a held item through its slot (one tap).
  void select(int number) {
    const int slot = slotOf(number);
    if (slot < 0) {
      ADD_FAILURE() << "Item" << number << " is not held";
      return;
    }
    tap(Slot(slot));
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
  // The pictures the room shows from now on, one per change, for `seconds`
  // of play.
  std::vector<std::string> framesOf(const std::string& room, float seconds) {
    std::vector<std::string> seen{roomSprite(room)};
    for (float t = 0; t < seconds; t += 1.0f / 60) {
      driver.Frames(1);
      if (roomSprite(room) != seen.back()) seen.push_back(roomSprite(room));
    }
    return seen;
  }

  std::vector<std::string> sounds() { return driver.GetEngine().Sound().History(); }
  int plays(const std::string& name) {
    auto h = sounds();
    return static_cast<int>(std::count(h.begin(), h.end(), name));
  }
  void clearSounds() { driver.GetEngine().Sound().ClearHistory(); }

  eng::TestDriver driver;
};

}  // namespace stage_test
