// The state store on the save store, the scene singletons, and managers made
// on demand without scene data.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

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

// The empty fallback matters: a missing key reads as an empty list, so it cannot pass a comparison
// with a list of six, 100 or 200 entries.
std::vector<int> Ints(eng::SaveStore& s, const char* key) { return s.GetInts("teststage", key, {}); }

// A first start writes nothing for the stage: its file would only say what
// a missing one reads as. The stage's first change writes the file once,
// with the default lists and the marker in it.
TEST(GameState, FirstStartWritesTheDefaultsWithTheFirstChangeInOneWrite) {
  // Declared before the driver because the observer below holds a reference to it; locals are
  // destroyed in reverse order, so the list outlives the engine that may call the observer.
  std::vector<std::string> files;
  eng::TestDriver driver(Root());
  eng::Log::SetQuiet(true);
  // Set before the scene loads, so a write made while loading would be recorded too.
  driver.GetEngine().Saves().SetWriteObserver([&](std::string_view f) { files.emplace_back(f); });
  driver.Load("scenes/teststage.yaml");
  eng::SaveStore& store = driver.GetEngine().Saves();
  EXPECT_EQ(files, std::vector<std::string>{});
  EXPECT_FALSE(std::filesystem::exists(driver.DataDir() / "teststage.json"));
  // The defaults are already readable through the running store although no file exists, so the
  // values here come from memory.
  EXPECT_EQ(Ints(store, "item_belonging"), std::vector<int>(6, -1));
  EXPECT_TRUE(store.GetBool("teststage", "is_data_created", false));
  EXPECT_FALSE(game::DataManager::Instance().LoadSoundSetting());
  EXPECT_FALSE(game::DataManager::Instance().LoadGameStarted());
  driver.Frames(3);
  EXPECT_EQ(files, std::vector<std::string>{}) << "frames that change nothing write nothing";

  game::DataManager::Instance().SaveSoundSetting(true);
  EXPECT_EQ(files, (std::vector<std::string>{"teststage"}));
  // A second store on the same directory has to read the file, so the checks below see what was
  // written and not what the engine's store holds in memory.
  eng::SaveStore disk(driver.DataDir());
  EXPECT_EQ(disk.GetInts("teststage", "item_belonging", {}), std::vector<int>(6, -1));
  EXPECT_EQ(disk.GetInts("teststage", "item_status", {}), std::vector<int>(100, 0));
  EXPECT_EQ(disk.GetInts("teststage", "flag_status", {}), std::vector<int>(200, 0));
  EXPECT_TRUE(disk.GetBool("teststage", "is_data_created", false));
  EXPECT_TRUE(disk.GetBool("teststage", "sound_setting", false));
  // The one change writes the defaults, the marker and the sound setting, but no entry for a
  // setting nobody has saved; the earlier false for the started game was only the fallback.
  EXPECT_FALSE(disk.Has("teststage", "is_game_started"));
}

TEST(GameState, SecondStartReadsBackWithoutWriting) {
  const auto dir = TempDir("game_state_second");
  {
    // The inner scope ends this session before the next driver opens the same directory, so the
    // two never use it at once.
    Session s(dir);
    s.data().SaveBelongingItem(2, kCoin);
    s.data().SaveItemStatus(kCoin, ItemStatus::Belonging);
    s.data().SaveItemStatus(kTin, ItemStatus::Used);
    // Cell 7 lies outside the clear state but is still a legal value: it must come back as 7 and
    // must not count as cleared.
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
    // Got covers both held and used items, while belong covers held ones only. The tin was saved
    // as used, so it is got and used but not held; the key was never saved and is none of these.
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
  // The collection entry goes to a file of its own under the game's title. It is read back below
  // with the title written out, so the check also fails if the title changes.
  game::SaveStoreManager::Save(s.data().GetOriginalManager()->GameTitle(), true, game::COLLECTION_FILE);
  s.data().ResetData();
  eng::SaveStore& store = s.driver.GetEngine().Saves();
  // Without this the reads below could be answered from memory and would not show that the reset
  // reached the file.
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

// A stage file that parses but whose lists are missing, of the wrong length
// or hold values no item or state has is damaged: logged, and the backup is
// read; without a good backup the file is mended and every mend logged. The
// backup is never replaced by a damaged file.
struct DamagedCase {
  const char* name;
  // Edits a copy of the good save in place, so each row states only how its file differs from a
  // whole one.
  std::function<void(eng::SaveValues&)> damage;
  const char* why;   // in the "is damaged (...)" line
  const char* mend;  // in the mend line when no backup helps
};

// GoogleTest prints the parameter of a failing case through this operator; without it the output
// would be the raw bytes of the struct.
std::ostream& operator<<(std::ostream& os, const DamagedCase& c) { return os << c.name; }

// Returns a reference, so a row can change the stored list directly. The key must already hold a
// list of integers: with another type in it std::get throws.
std::vector<int>& List(eng::SaveValues& v, const char* key) { return std::get<std::vector<int>>(v[key]); }

// Stored positions count from 0 and the logged names from 1: item_status[5] is Item006 and
// flag_status[3] is LogicFlag004. Slots hold the same zero-based number, -1 being empty. The good
// save has 0, Item001, in slot 0, so writing 0 into slot 3 puts that item in two slots.
const DamagedCase kDamaged[] = {
    {"MarkerOnly", [](eng::SaveValues& v) { v = {{"is_data_created", true}}; }, "the list item_belonging is missing",
     "item_belonging had 0 entries"},
    {"ListOfAnotherType", [](eng::SaveValues& v) { v["item_belonging"] = std::string("tin"); },
     "item_belonging is not a list of integers", "item_belonging had 0 entries"},
    {"ShortList", [](eng::SaveValues& v) { List(v, "item_status").pop_back(); }, "item_status has 99 entries, not 100",
     "item_status had 99 entries"},
    {"LongList", [](eng::SaveValues& v) { List(v, "flag_status").push_back(0); }, "flag_status has 201 entries, not 200",
     "only the first 200 are kept"},
    {"SlotOutOfRange", [](eng::SaveValues& v) { List(v, "item_belonging")[1] = 999; }, "slot 1 holds 999, which is no item",
     "slot 1 held 999, which is no item; it is emptied"},
    {"ItemInTwoSlots", [](eng::SaveValues& v) { List(v, "item_belonging")[3] = 0; }, "Item001 is in slots 0 and 3",
     "Item001 was in slots 0 and 3; slot 3 is emptied"},
    {"UnknownItemState", [](eng::SaveValues& v) { List(v, "item_status")[5] = 7; },
     "the state of Item006 is 7, which is no item state", "the state of Item006 was 7"},
    {"UnknownFlagCell", [](eng::SaveValues& v) { List(v, "flag_status")[3] = 150; },
     "the cell of LogicFlag004 is 150, which is no flag state", "the cell of LogicFlag004 was 150"},
};

class DamagedStageFile : public ::testing::TestWithParam<DamagedCase> {};

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// string, so a backup that vanished also fails the comparison.
std::string ReadBytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Matches a part of any line kept since the last clear, so the log has to be cleared before the
// step being checked.
bool Logged(const std::string& part) {
  for (const auto& line : eng::Log::Lines())
    if (line.find(part) != std::string::npos) return true;
  return false;
}

TEST_P(DamagedStageFile, BackupIsReadElseTheFileIsMendedAndTheBackupIsKept) {
  const DamagedCase& c = GetParam();
  // A good save: the tin in slot 0, held.
  eng::SaveValues good = {{"is_data_created", true},
                          {"item_belonging", std::vector<int>{0, -1, -1, -1, -1, -1}},
                          {"item_status", std::vector<int>(100, 0)},
                          {"flag_status", std::vector<int>(200, 0)}};
  // Index 0 is the tin, and 1 is the held state. It has to agree with the 0 in the first slot for
  // the good save to describe one held item.
  List(good, "item_status")[0] = 1;
  eng::SaveValues damaged = good;
  c.damage(damaged);
  for (const bool withBackup : {true, false}) {
    SCOPED_TRACE(withBackup ? "with a good backup" : "without a backup");
    const auto dir = TempDir("game_state_damaged");
    // Exactly these values as a save file named name.
    auto write = [&](const eng::SaveValues& values, const char* name) {
      // The store picks its own file name, so the values are written in a scratch directory and
      // the result is renamed. Only that one file reaches the tested directory; whatever else the
      // store leaves is deleted with the scratch.
      const auto scratch = dir / "scratch";
      {
        eng::SaveStore store(scratch);
        // The batch groups the entries. It is declared after the store, so it closes first, and
        // both are gone before the file is moved.
        eng::SaveStore::Batch batch(store);
        for (const auto& [key, value] : values) store.Set("teststage", key, value);
      }
      std::filesystem::rename(scratch / "teststage.json", dir / name);
      std::filesystem::remove_all(scratch);
    };
    if (withBackup) write(good, "teststage.json.bak");
    write(damaged, "teststage.json");
    // Taken before the session starts, so a change made by loading or by a later save shows up.
    const std::string backup = withBackup ? ReadBytes(dir / "teststage.json.bak") : "";
    eng::Log::Clear();
    {
      Session s(dir);
      EXPECT_TRUE(Logged(std::string("teststage.json is damaged (") + c.why)) << c.why;
      if (withBackup) {
        EXPECT_TRUE(Logged("using the backup teststage.json.bak"));
        EXPECT_TRUE(s.data().BelongItem(kTin));
        EXPECT_EQ(s.data().GetBelongingItem(0), kTin);
      } else {
        EXPECT_TRUE(Logged("no good copy left, reading teststage.json as far as it goes"));
        EXPECT_TRUE(Logged(c.mend)) << c.mend;
      }
      // Picking up the coin changes the state and so makes the game save over the damaged file.
      // That is the moment when the damaged file could be moved over the good backup.
      s.play("enter game\ntap " + kArrows + "RightArrow\ntap " + kRooms + "Room_02/ShelfZoom\ntap " + kRooms +
             "Room_02_01/Coin");
      EXPECT_TRUE(s.data().BelongItem(kCoin));
    }
    if (withBackup) {
      EXPECT_EQ(ReadBytes(dir / "teststage.json.bak"), backup) << "the good backup was replaced";
    }
    // Drops the errors the damaged file caused, so the count below belongs to the second start
    // alone.
    eng::Log::Clear();
    {
      Session again(dir);
      EXPECT_EQ(eng::Log::ErrorCount(), 0u) << "the saved file is whole again";
      EXPECT_TRUE(again.data().BelongItem(kCoin));
    }
    std::filesystem::remove_all(dir);
  }
}

// The row name becomes part of the test name, so it must be unique in the table and contain only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table, DamagedStageFile, ::testing::ValuesIn(kDamaged),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GameState, InputResetBitsLastUntilTheGameViewOpensAgain) {
  Session s;
  auto& data = s.data();
  EXPECT_TRUE(data.NeedReset(kLidFlag));
  data.SaveInput(kLidFlag);
  EXPECT_FALSE(data.NeedReset(kLidFlag));
  // The bits are kept per flag: input saved for the lid leaves the door's untouched.
  EXPECT_TRUE(data.NeedReset(kDoorFlag));
  s.play("enter game");
  EXPECT_TRUE(data.NeedReset(kLidFlag));
}

TEST(GameState, SingletonMadeOnDemandIsNamedAfterItsTypeAndSurvivesUse) {
  eng::TestDriver driver(eng::SourceRoot() / "tests/fixtures/engine");
  eng::Log::SetQuiet(true);
  driver.Load("scenes/hooks.yaml");
  // Exists only looks, while Instance makes the manager, so these checks must come before the
  // first Instance call.
  EXPECT_FALSE(game::ItemManager::Exists());
  EXPECT_FALSE(game::GameManager::Exists());
  // No stage settings, no slots, no dialogs, no rooms: every call is logged
  // and skipped.
  auto& items = game::ItemManager::Instance();
  EXPECT_TRUE(game::ItemManager::Exists());
  EXPECT_NE(driver.Find("/ItemManager"), nullptr);
  items.AddItem(game::Item(3));
  // The item counts as held even though there is no slot to put it in.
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
  // Nothing above asks for this manager directly; the calls on the other managers brought it into
  // being.
  EXPECT_NE(driver.Find("/DataManager"), nullptr);
  EXPECT_EQ(game::DataManager::Instance().FilePath(), "");
}

TEST(GameState, SecondCopyOfAManagerRemovesItsNode) {
  Session s;
  game::DataManager* first = &s.data();
  eng::Node* copy = s.driver.GetEngine().CreateNode("Copy");
  copy->AddComponent<game::DataManager>();
  // The frame lets the removal take effect before the node is looked up.
  s.driver.Frames(1);
  EXPECT_EQ(s.driver.Find("/Copy"), nullptr);
  EXPECT_EQ(&game::DataManager::Instance(), first);
}

// Reaches the ItemManager in its own creation hook, which runs before the
// manager's (it comes first in the scene).
class ReachesItemsEarly : public eng::Component {
 public:
  game::ItemManager* reached = nullptr;
  void OnCreate() override { reached = &game::ItemManager::Instance(); }
  template <class D>
  static void describe(D& d) {
    d.template base<eng::Component>();
  }
};

TEST(GameState, ManagerReachedBeforeItsCreationHookIsNotRemovedByIt) {
  const auto root = TempDir("game_state_early");
  std::filesystem::create_directories(root / "scenes");
  // Each stream is a temporary that closes at the end of its statement, so the file is complete
  // before the driver reads it. The order of the nodes in the scene is what the test depends on:
  // Early has to come before Items.
  std::ofstream(root / "build.yaml") << "scenes: [scenes/s.yaml]\n";
  std::ofstream(root / "scenes/s.yaml") << "nodes:\n"
                                          "  - {name: Early, components: [{type: ReachesItemsEarly}]}\n"
                                          "  - {name: Items, components: [{type: ItemManager}]}\n";
  {
    eng::TestDriver driver(root);
    driver.Load("scenes/s.yaml");
    driver.Frames(1);
    auto* early = driver.Get<ReachesItemsEarly>("/Early");
    ASSERT_NE(early, nullptr);
    // Instance must find the component already in the scene, though its creation hook has not run.
    // Had it made another, Items would be the second copy and lose its node.
    EXPECT_EQ(early->reached, driver.Get<game::ItemManager>("/Items"));
    EXPECT_EQ(driver.Find("/ItemManager"), nullptr) << "none is made on demand";
    EXPECT_EQ(&game::ItemManager::Instance(), early->reached);
  }
  std::filesystem::remove_all(root);
}

TEST(GameState, NextSceneGetsItsOwnStore) {
  Session s;
  // Kept for its address only; it must not be used once the next scene is loaded.
  game::DataManager* first = &s.data();
  s.data().SaveItemStatus(kTin, ItemStatus::Used);
  s.driver.Load("scenes/teststage.yaml");
  EXPECT_NE(&game::DataManager::Instance(), first);
  EXPECT_TRUE(game::DataManager::Instance().UsedItem(kTin));
}

}  // namespace

// The unnamed namespace is closed around this line so that it stands at file scope. The name is
// the one the scene text above gives as the component type.
ESCAPE_COMPONENT(ReachesItemsEarly);

namespace {

class RecordingPlayer : public eng::SoundPlayer {
 public:
  // Stops and plays share one list, so their order can be checked as well as their number.
  std::vector<std::string> calls;
  void Play(const std::string& name, float volume) override {
    // Any volume other than exactly 1 is marked, so an expected entry without the mark also checks
    // for full volume.
    calls.push_back("play " + name + (volume == 1.0f ? "" : " quiet"));
  }
  void Stop(const std::string& name) override { calls.push_back("stop " + name); }
  void SetMuted(bool) override {}
  bool Muted() const override { return false; }
};

TEST(GameSound, PlayRestartsANamedSoundAndIgnoresAnEmptyName) {
  eng::TestDriver driver(Root());
  auto player = std::make_unique<RecordingPlayer>();
  // The engine takes ownership in the next line, which leaves the unique pointer empty; this plain
  // pointer stays usable while the engine keeps the player.
  RecordingPlayer* p = player.get();
  driver.GetEngine().SetSound(std::move(player));
  game::SoundManager::Play("");
  game::SoundManager::Play("door");
  game::SoundManager::Play("door");
  // The empty name leaves no entry, not even a stop. Each named play is preceded by a stop,
  // including the first, when nothing is playing yet.
  EXPECT_EQ(p->calls, (std::vector<std::string>{"stop door", "play door", "stop door", "play door"}));
}

}  // namespace
