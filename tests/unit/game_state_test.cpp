// The state store on the save store, the scene singletons, and managers made
// on demand without scene data.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/node.h"
#include "engine/scene_manager.h"
#include "game/core/original_manager.h"
#include "game/core/save_store_manager.h"
#include "game/core/sound_manager.h"
#include "game_test_support.h"

using namespace teststage;
using game::ItemStatus;
using game::ItemTypes;
using game::LogicFlags;
using game::LogicStatus;

namespace {

std::vector<int> Ints(eng::SaveStore& s, const char* key) { return s.GetInts("teststage", key, {}); }

TEST(GameState, FirstStartWritesDefaultListsAndMarkerInOneWrite) {
  std::vector<std::string> files;
  eng::TestDriver driver(Root());
  eng::Log::SetQuiet(true);
  driver.GetEngine().Saves().SetWriteObserver([&](std::string_view f) { files.emplace_back(f); });
  driver.Load("scenes/teststage.yaml");
  eng::SaveStore& store = driver.GetEngine().Saves();
  EXPECT_EQ(files, (std::vector<std::string>{"teststage"}));
  EXPECT_EQ(Ints(store, "item_belonging"), std::vector<int>(6, -1));
  EXPECT_EQ(Ints(store, "item_status"), std::vector<int>(100, 0));
  EXPECT_EQ(Ints(store, "flag_status"), std::vector<int>(200, 0));
  EXPECT_TRUE(store.GetBool("teststage", "is_data_created", false));
  EXPECT_FALSE(store.Has("teststage", "sound_setting"));
  EXPECT_FALSE(store.Has("teststage", "is_game_started"));
  EXPECT_FALSE(game::DataManager::Instance().LoadSoundSetting());
  EXPECT_FALSE(game::DataManager::Instance().LoadGameStarted());
}

TEST(GameState, SecondStartReadsBackWithoutWriting) {
  const auto dir = TempDir("game_state_second");
  {
    Session s(dir);
    s.data().SaveBelongingItem(2, kCoin);
    s.data().SaveItemStatus(kCoin, ItemStatus::Belonging);
    s.data().SaveItemStatus(kTin, ItemStatus::Used);
    s.data().SaveFlagStatus(kLidFlag, 7);  // a plate keeps an item number
  }
  {
    eng::TestDriver driver(Root(), dir);
    int writes = 0;
    driver.GetEngine().Saves().SetWriteObserver([&](std::string_view) { ++writes; });
    driver.Load("scenes/teststage.yaml");
    auto& data = game::DataManager::Instance();
    EXPECT_EQ(writes, 0);
    EXPECT_EQ(data.GetBelongingItem(2), kCoin);
    EXPECT_EQ(data.GetBelongingItem(0), ItemTypes::None);
    EXPECT_TRUE(data.BelongItem(kCoin));
    EXPECT_TRUE(data.GotItem(kTin));
    EXPECT_TRUE(data.UsedItem(kTin));
    EXPECT_FALSE(data.BelongItem(kTin));
    EXPECT_FALSE(data.GotItem(kKey));
    EXPECT_EQ(static_cast<int>(data.GetFlagStatus(kLidFlag)), 7);
    EXPECT_FALSE(data.IsClearFlag(kLidFlag));
  }
  std::filesystem::remove_all(dir);
}

TEST(GameState, ResetRestoresListsAndKeepsSettingsAndCollection) {
  Session s;
  s.data().SaveBelongingItem(0, kTin);
  s.data().SaveItemStatus(kTin, ItemStatus::Belonging);
  s.data().SaveFlagStatus(kDoorFlag, LogicStatus::Clear);
  s.data().SaveGameStarted(true);
  s.data().SaveSoundSetting(true);
  game::SaveStoreManager::Save(s.data().GetOriginalManager()->GameTitle(), true, game::COLLECTION_FILE);
  s.data().ResetData();
  eng::SaveStore& store = s.driver.GetEngine().Saves();
  store.ForgetCache();
  EXPECT_EQ(Ints(store, "item_belonging"), std::vector<int>(6, -1));
  EXPECT_EQ(Ints(store, "item_status"), std::vector<int>(100, 0));
  EXPECT_EQ(Ints(store, "flag_status"), std::vector<int>(200, 0));
  EXPECT_EQ(s.data().GetBelongingItem(0), ItemTypes::None);
  EXPECT_FALSE(s.data().IsClearFlag(kDoorFlag));
  EXPECT_TRUE(s.data().LoadGameStarted());
  EXPECT_TRUE(s.data().LoadSoundSetting());
  EXPECT_TRUE(game::SaveStoreManager::Load<bool>("Test Stage", game::COLLECTION_FILE, false));
}

// A file with the marker whose lists are missing, short, or hold values no
// item has: every query answers the default and a save writes a full list.
TEST(GameState, MissingOrShortListsReadAsDefaults) {
  struct Case {
    const char* name;
    std::vector<std::pair<const char*, std::vector<int>>> lists;
  };
  const Case cases[] = {
      {"no lists", {}},
      {"empty lists", {{"item_belonging", {}}, {"item_status", {}}, {"flag_status", {}}}},
      {"short lists", {{"item_belonging", {2, -1}}, {"item_status", {0, 0, 1}}, {"flag_status", {1}}}},
      {"foreign values", {{"item_belonging", {999, -7, 2}}, {"item_status", {0, 0, 1}}, {"flag_status", {1}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto dir = TempDir("game_state_short");
    {
      eng::SaveStore store(dir);
      store.Set("teststage", "is_data_created", true);
      for (auto& [key, v] : c.lists) store.Set("teststage", key, v);
    }
    {
      Session s(dir);
      auto& data = s.data();
      for (int i = 0; i < 6; ++i) {
        if (data.GetBelongingItem(i) != kCoin) {
          EXPECT_EQ(data.GetBelongingItem(i), ItemTypes::None) << i;
        }
      }
      EXPECT_EQ(data.GetItemStatus(game::Item(50)), ItemStatus::None);
      EXPECT_EQ(data.GetFlagStatus(game::Flag(50)), LogicStatus::None);
      EXPECT_FALSE(data.NeedReset(LogicFlags::None));
      s.play("enter game\nexpect room Room_01\ntap " + kArrows + "RightArrow\ntap " + kRooms + "Room_02/Tin");
      EXPECT_TRUE(s.items().HaveItem(kTin));
      data.SaveFlagStatus(game::Flag(50), LogicStatus::Clear);
      eng::SaveStore& store = s.driver.GetEngine().Saves();
      store.ForgetCache();
      EXPECT_EQ(Ints(store, "item_belonging").size(), 6u);
      EXPECT_EQ(Ints(store, "item_status").size(), 100u);
      EXPECT_EQ(Ints(store, "flag_status").size(), 200u);
    }
    std::filesystem::remove_all(dir);
  }
}

TEST(GameState, InputResetBitsLastUntilTheGameViewOpensAgain) {
  Session s;
  auto& data = s.data();
  EXPECT_TRUE(data.NeedReset(kLidFlag));
  data.SaveInput(kLidFlag);
  EXPECT_FALSE(data.NeedReset(kLidFlag));
  EXPECT_TRUE(data.NeedReset(kDoorFlag));
  s.play("enter game");
  EXPECT_TRUE(data.NeedReset(kLidFlag));
}

TEST(GameState, SingletonMadeOnDemandIsNamedAfterItsTypeAndSurvivesUse) {
  eng::TestDriver driver(eng::SourceRoot() / "tests/fixtures/engine");
  eng::Log::SetQuiet(true);
  driver.Load("scenes/hooks.yaml");
  EXPECT_FALSE(game::ItemManager::Exists());
  EXPECT_FALSE(game::GameManager::Exists());
  // No stage settings, no slots, no dialogs, no rooms: every call is logged
  // and skipped.
  auto& items = game::ItemManager::Instance();
  EXPECT_TRUE(game::ItemManager::Exists());
  EXPECT_NE(driver.Find("/ItemManager"), nullptr);
  items.AddItem(game::Item(3));
  EXPECT_TRUE(items.HaveItem(game::Item(3)));
  items.ResetItemButtons();
  EXPECT_EQ(items.GetSelectedItem(), ItemTypes::None);
  EXPECT_EQ(items.GetItemImage(game::Item(3)).path, "");
  auto& gm = game::GameManager::Instance();
  gm.ShowGame();
  gm.ShowItemDialog(game::Item(3));
  gm.HideItemDialog();
  gm.ShowClearDialog();
  gm.HideGame();
  EXPECT_FALSE(gm.IsGameActive());
  auto& rooms = game::RoomManager::Instance();
  rooms.ChangeDirection(game::ArrowButton::Directions::Left);
  rooms.MoveRoom(nullptr);
  EXPECT_EQ(rooms.GetCurrentRoom(), nullptr);
  EXPECT_NE(driver.Find("/DataManager"), nullptr);
  EXPECT_EQ(game::DataManager::Instance().FilePath(), "");
}

TEST(GameState, SecondCopyOfAManagerRemovesItsNode) {
  Session s;
  game::DataManager* first = &s.data();
  eng::Node* copy = s.driver.GetEngine().CreateNode("Copy");
  copy->AddComponent<game::DataManager>();
  s.driver.Frames(1);
  EXPECT_EQ(s.driver.Find("/Copy"), nullptr);
  EXPECT_EQ(&game::DataManager::Instance(), first);
}

TEST(GameState, NextSceneGetsItsOwnStore) {
  Session s;
  game::DataManager* first = &s.data();
  s.data().SaveItemStatus(kTin, ItemStatus::Used);
  s.driver.Load("scenes/teststage.yaml");
  EXPECT_NE(&game::DataManager::Instance(), first);
  EXPECT_TRUE(game::DataManager::Instance().UsedItem(kTin));
}

}  // namespace

namespace {

class RecordingPlayer : public eng::SoundPlayer {
 public:
  std::vector<std::string> calls;
  void Play(const std::string& name, float volume) override {
    calls.push_back("play " + name + (volume == 1.0f ? "" : " quiet"));
  }
  void Stop(const std::string& name) override { calls.push_back("stop " + name); }
  void SetMuted(bool) override {}
  bool Muted() const override { return false; }
};

TEST(GameSound, PlayRestartsANamedSoundAndIgnoresAnEmptyName) {
  eng::TestDriver driver(Root());
  auto player = std::make_unique<RecordingPlayer>();
  RecordingPlayer* p = player.get();
  driver.GetEngine().SetSound(std::move(player));
  game::SoundManager::Play("");
  game::SoundManager::Play("door");
  game::SoundManager::Play("door");
  EXPECT_EQ(p->calls, (std::vector<std::string>{"stop door", "play door", "stop door", "play door"}));
}

}  // namespace
