// A real stage scene of assets/scenes driven from GoogleTest: a session on a
// data directory of its own, and helpers to lay out a saved state, enter
// rooms and look at them. Each stage's test support builds its Session on it.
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

namespace stage_test {

inline const std::string kRooms = "/GameView/Game/GamePanel/Rooms/";
inline const std::string kCommonUI = "/GameView/Game/GamePanel/CommonUI";
inline const std::string kDialog = "/GameView/Game/ItemPanel/ItemDialog";
inline std::string Slot(int i) { return "/GameView/Game/ItemPanel/ItemUI/ItemBar/Slot" + std::to_string(i); }

struct StageSession {
  // scene: "scenes/lark.yaml"; dataDir empty: a fresh one. The title view is
  // up (its fade-in over) when this returns.
  explicit StageSession(const std::string& scene, const std::filesystem::path& dataDir = {})
      : driver(eng::SourceRoot() / "assets", dataDir) {
    eng::Log::SetQuiet(true);
    driver.Load(scene);
    driver.Advance(0.7f);  // the title's fade-in covers the screen until then
  }

  // Into the game view as a player would: Start on a new save, Continue on a
  // started one.
  void enterGame() {
    tap(data().LoadGameStarted() ? "/TitleView/Title/ContinueButton" : "/TitleView/Title/StartButton");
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
    for (int n : numbers) items().AddItem(game::Item(n));
  }
  void used(std::initializer_list<int> numbers) {
    for (int n : numbers) data().SaveItemStatus(game::Item(n), game::ItemStatus::Used);
  }
  void clear(std::initializer_list<int> numbers) {
    for (int n : numbers) data().SaveFlagStatus(game::Flag(n), game::LogicStatus::Clear);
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
  // The slot that holds the item, or -1.
  int slotOf(int number) {
    for (int i = 0; i < game::ItemManager::MAX_ITEM_NUM; ++i)
      if (data().GetBelongingItem(i) == game::Item(number)) return i;
    return -1;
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

  std::vector<std::string> sounds() { return driver.GetEngine().Sound().History(); }
  bool played(const std::string& name) {
    auto h = sounds();
    return std::find(h.begin(), h.end(), name) != h.end();
  }
  void clearSounds() { driver.GetEngine().Sound().ClearHistory(); }

  eng::TestDriver driver;
};

// One thing a player does, as the save file sees it; a stage's natural
// order of play is a list of them.
struct PlayEvent {
  enum Kind { Got, Used, Clear } kind;
  int number;  // item or flag number
};

// Position of an event in a play; -1 (and a test failure) when it is not there.
inline int IndexOf(const std::vector<PlayEvent>& play, PlayEvent::Kind kind, int number) {
  for (int i = 0; i < static_cast<int>(play.size()); ++i)
    if (play[i].kind == kind && play[i].number == number) return i;
  ADD_FAILURE() << "no such event in the play";
  return -1;
}

// Saves the events 0..through of a play (-1: none).
inline void SaveThrough(game::DataManager& data, const std::vector<PlayEvent>& play, int through) {
  for (int i = 0; i <= through; ++i) {
    const PlayEvent& e = play[i];
    if (e.kind == PlayEvent::Clear)
      data.SaveFlagStatus(game::Flag(e.number), game::LogicStatus::Clear);
    else
      data.SaveItemStatus(game::Item(e.number),
                          e.kind == PlayEvent::Got ? game::ItemStatus::Belonging : game::ItemStatus::Used);
  }
}

}  // namespace stage_test
