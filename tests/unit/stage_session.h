// A stage's real scene driven from GoogleTest: a session on its own data
// directory, the game view entered as a player would, and helpers to lay out
// a saved state and look at rooms. Any stage: the scene file is given.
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
inline const std::string kClearDialog = "/GameView/Game/Dialogs/ClearDialog";
inline std::string Slot(int i) { return "/GameView/Game/ItemPanel/ItemUI/ItemBar/Slot" + std::to_string(i); }

using game::Flag;
using game::Item;
using game::ItemStatus;
using game::LogicStatus;

class StageSession {
 public:
  // dataDir empty: a fresh one. enter: into the game view (Start on a new
  // save, Continue on a started one).
  explicit StageSession(const std::string& scene, const std::filesystem::path& dataDir = {}, bool enter = true)
      : driver(eng::SourceRoot() / "assets", dataDir) {
    eng::Log::SetQuiet(true);
    driver.Load(scene);
    driver.Advance(0.7f);  // the title's fade-in covers the screen until then
    if (enter) tap(data().LoadGameStarted() ? "/TitleView/Title/ContinueButton" : "/TitleView/Title/StartButton");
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
  ItemStatus status(int number) { return data().GetItemStatus(Item(number)); }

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

// One thing a player does, as the save file sees it: a stage's natural
// order of play is a list of them, and a state is "done up to here".
struct PlayEvent {
  enum Kind { Got, Used, Clear } kind;
  int number;
};

// Index of an event in a play list (a failure when it is not there).
inline int IndexOf(const std::vector<PlayEvent>& play, PlayEvent::Kind kind, int number) {
  for (int i = 0; i < static_cast<int>(play.size()); ++i)
    if (play[i].kind == kind && play[i].number == number) return i;
  ADD_FAILURE() << "no such event " << number;
  return -1;
}

// Saves the state after events 0..through (-1: a new game).
inline void PlayThrough(game::DataManager& data, const std::vector<PlayEvent>& play, int through) {
  for (int i = 0; i <= through; ++i) {
    const PlayEvent& e = play[i];
    if (e.kind == PlayEvent::Clear)
      data.SaveFlagStatus(Flag(e.number), LogicStatus::Clear);
    else
      data.SaveItemStatus(Item(e.number), e.kind == PlayEvent::Got ? ItemStatus::Belonging : ItemStatus::Used);
  }
}

}  // namespace stage_test
