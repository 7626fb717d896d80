// Lark's own room behaviours on the real scene: the opening, the tin lark's
// two cells, the cellar door, Daisy's three foods, the warm pizza and the
// ending with its "Collection" mark.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "game/core/save_store_manager.h"
#include "game/ui/text_manager.h"
#include "lark_test_support.h"

using namespace lark;

namespace {

bool ClearedInCollection() { return game::SaveStoreManager::Load<bool>("Lark", game::COLLECTION_FILE, false); }

std::string TextAt(Session& s, const std::string& path) {
  eng::Text* t = s.driver.Get<eng::Text>(path);
  return t ? t->text : "(no text at " + path + ")";
}

// ---- The opening at the window -------------------------------------------

TEST(LarkOpening, PlaysOnceWithTheUiBlockedAndNeverAgain) {
  const auto dir = std::filesystem::temp_directory_path() / ("lark_opening_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  {
    Session s(dir);
    s.enter("Room_01_02");
    EXPECT_EQ(s.roomSprite("Room_01_02"), "lark/op_01_02_1");
    EXPECT_FALSE(s.visible(kCommonUI));
    EXPECT_FALSE(s.data().IsClearFlag(Flag(1)));
    s.driver.Advance(2.1f);
    EXPECT_TRUE(s.data().IsClearFlag(Flag(1)));
    EXPECT_EQ(s.roomSprite("Room_01_02"), "lark/room_01_02");
    EXPECT_TRUE(s.visible(kCommonUI));
    // Out and in again: no second opening.
    s.enter("Room_01");
    s.enter("Room_01_02");
    EXPECT_EQ(s.roomSprite("Room_01_02"), "lark/room_01_02");
    EXPECT_TRUE(s.visible(kCommonUI));
  }
  {
    Session again(dir);  // the app started anew on the same save
    again.enter("Room_01_02");
    EXPECT_EQ(again.roomSprite("Room_01_02"), "lark/room_01_02");
    EXPECT_TRUE(again.visible(kCommonUI));
  }
  std::filesystem::remove_all(dir);
}

// The goal is written over the window from the first frame of the opening
// until the player turns away, in the stage's words, and never again.
TEST(LarkOpening, CaptionTellsTheGoalUntilThePlayerTurnsAway) {
  Session s;
  const std::string caption = kRooms + "Room_01_02/Goal/Caption";
  s.enter("Room_01_02");
  EXPECT_TRUE(s.visible(caption));
  EXPECT_FALSE(game::TextManager::Get(201).empty());
  s.driver.Advance(0.05f);  // its text is filled as it starts
  EXPECT_EQ(TextAt(s, caption + "/Text"), game::TextManager::Get(201));
  s.driver.Advance(2.05f);
  EXPECT_TRUE(s.data().IsClearFlag(Flag(1)));
  EXPECT_TRUE(s.visible(caption));
  s.enter("Room_01");
  s.enter("Room_01_02");
  EXPECT_FALSE(s.visible(caption));
}

TEST(LarkOpening, CutShortPlaysAgain) {
  Session s;
  s.enter("Room_01_02");
  s.driver.Advance(0.5f);
  s.enter("Room_01");  // hidden mid-way: its frames stop
  EXPECT_FALSE(s.data().IsClearFlag(Flag(1)));
  s.enter("Room_01_02");
  EXPECT_EQ(s.roomSprite("Room_01_02"), "lark/op_01_02_1");
}

// ---- Clues whose steps repeat: each step is seen on its own --------------

// A frame of a clue's animation: its picture, and how long it stays.
struct Frame {
  const char* sprite;
  float seconds;
};

// Plays the animation a tap starts and checks every frame in the middle of
// its time: a colour that comes twice must come back after a frame between.
void ExpectFrames(Session& s, const std::string& room, const std::vector<Frame>& frames) {
  float lead = 0;
  for (const Frame& f : frames) {
    s.driver.Advance(lead + f.seconds / 2);
    EXPECT_EQ(s.roomSprite(room), std::string("lark/") + f.sprite);
    lead = f.seconds / 2;
  }
}

TEST(LarkClues, TheMusicBoxDropsEveryToothBetweenTwoNotes) {
  Session s;
  s.hold({18});
  const std::string room = "Room_05_03_01";
  s.enter(room);
  s.select(18);
  s.tapIn(room, "Use_Crank");
  ExpectFrames(s, room, {{"mbox_yellow", 0.3f}, {"mbox_rest", 0.15f}, {"mbox_blue", 0.3f}, {"mbox_rest", 0.15f},
                         {"mbox_blue", 0.3f}, {"mbox_rest", 0.15f}, {"mbox_red", 0.3f}, {"mbox_rest", 0.2f}});
  // Its notes rise as the teeth play, left to right.
  std::vector<std::pair<float, std::string>> notes;
  for (int i = 0; i < 4; ++i) {
    const std::string path = kRooms + room + "/MusicNotes/Rise/Rise_" + std::to_string(i);
    eng::Node* n = s.driver.Find(path);
    ASSERT_NE(n, nullptr) << path;
    notes.emplace_back(n->position.x, s.sprite(path));
  }
  std::sort(notes.begin(), notes.end());
  std::vector<std::string> colours;
  for (auto& [x, sprite] : notes) colours.push_back(sprite);
  EXPECT_EQ(colours, (std::vector<std::string>{"lark/note_yellow", "lark/note_blue", "lark/note_blue", "lark/note_red"}));
}

TEST(LarkClues, TheTinLarkBlinksEachTimeOnItsOwn) {
  Session s;
  s.used({10, 11});
  const std::string room = "Room_02_02_01_01_02";
  s.enter(room);
  s.tapIn(room, "Push_Toy");
  ExpectFrames(s, room, {{"toy_green", 0.3f}, {"toy_off", 0.15f}, {"toy_green", 0.3f}, {"toy_off", 0.5f},
                         {"toy_red", 0.3f}, {"toy_off", 0.15f}, {"toy_red", 0.3f}, {"toy_off", 0.15f},
                         {"toy_red", 0.3f}, {"toy_off", 0.5f}, {"toy_blue", 0.3f}, {"toy_off", 0.3f}});
}

// ---- The tin lark takes two cells in either order ------------------------

class LarkTinLark : public ::testing::TestWithParam<std::vector<int>> {};

TEST_P(LarkTinLark, SecondCellClosesTheLidAndThePushRepeats) {
  const std::vector<int> order = GetParam();
  const std::string room = "Room_02_02_01_01_02";
  Session s;
  s.hold({order[0], order[1], 3});
  s.enter(room);
  EXPECT_EQ(s.roomSprite(room), "lark/room_02_02_01_01_02");
  EXPECT_TRUE(s.shownIn(room, "Open_Lid"));
  s.tapIn(room, "Open_Lid");
  EXPECT_EQ(s.roomSprite(room), "lark/room_02_02_01_01_02_cell0");
  // A wrong item in the compartment: nothing at all.
  s.select(3);
  s.clearSounds();
  s.tapIn(room, "Use_Cell");
  EXPECT_TRUE(s.sounds().empty());
  EXPECT_EQ(s.data().GetItemStatus(Item(3)), ItemStatus::Belonging);

  s.select(order[0]);
  s.tapIn(room, "Use_Cell");
  EXPECT_EQ(s.data().GetItemStatus(Item(order[0])), ItemStatus::Used);
  EXPECT_EQ(s.roomSprite(room), "lark/room_02_02_01_01_02_cell1");
  EXPECT_TRUE(s.shownIn(room, "Use_Cell"));
  EXPECT_FALSE(s.shownIn(room, "Push_Toy"));
  // The lid is shut again on the next visit, until both cells are in.
  s.enter("Room_02_02_01_01");
  s.enter(room);
  EXPECT_EQ(s.roomSprite(room), "lark/room_02_02_01_01_02");
  EXPECT_TRUE(s.shownIn(room, "Open_Lid"));
  s.tapIn(room, "Open_Lid");
  EXPECT_EQ(s.roomSprite(room), "lark/room_02_02_01_01_02_cell1");

  s.select(order[1]);
  s.tapIn(room, "Use_Cell");
  EXPECT_EQ(s.roomSprite(room), "lark/toy_close_1");  // animeClose plays
  s.driver.Advance(0.7f);
  EXPECT_EQ(s.roomSprite(room), "lark/room_02_02_01_01_02");
  EXPECT_TRUE(s.shownIn(room, "Push_Toy"));
  EXPECT_FALSE(s.shownIn(room, "Open_Lid"));
  EXPECT_FALSE(s.shownIn(room, "Use_Cell"));
  for (int press = 0; press < 2; ++press) {
    s.tapIn(room, "Push_Toy");
    EXPECT_EQ(s.roomSprite(room), "lark/toy_green") << "press " << press;
    s.driver.Advance(3.7f);
    EXPECT_EQ(s.roomSprite(room), "lark/room_02_02_01_01_02");
  }
}

INSTANTIATE_TEST_SUITE_P(Orders, LarkTinLark, ::testing::Values(std::vector<int>{10, 11}, std::vector<int>{11, 10}),
                         [](const auto& info) { return "Item0" + std::to_string(info.param[0]) + "First"; });

// ---- The cellar door stays open only for someone coming up ---------------

struct DoorCase {
  const char* name;
  bool unlocked;
  const char* from;
  const char* sprite;
  bool useShown, openShown, zoomShown;
};

const DoorCase kDoors[] = {
    {"LockedFromTheWall", false, "Room_04", "lark/room_04_01", true, false, false},
    {"UnlockedFromTheWall", true, "Room_04", "lark/room_04_01_unlocked", false, true, false},
    {"UnlockedFromTheCellar", true, "Room_04_01_01", "lark/room_04_01_open", false, false, true},
    {"UnlockedFromElsewhere", true, "Room_05", "lark/room_04_01_unlocked", false, true, false},
};

class LarkCellarDoor : public ::testing::TestWithParam<DoorCase> {};

TEST_P(LarkCellarDoor, OpenExactlyWhenComingBackUp) {
  const DoorCase& c = GetParam();
  Session s;
  if (c.unlocked) s.used({1});
  s.enter(c.from);
  s.enter("Room_04_01");
  EXPECT_EQ(s.roomSprite("Room_04_01"), c.sprite);
  EXPECT_EQ(s.shownIn("Room_04_01", "Use_CellarKey"), c.useShown);
  EXPECT_EQ(s.shownIn("Room_04_01", "Open_CellarDoor"), c.openShown);
  EXPECT_EQ(s.shownIn("Room_04_01", "Zoom_Cellar"), c.zoomShown);
  if (c.openShown) {
    s.tapIn("Room_04_01", "Open_CellarDoor");
    EXPECT_EQ(s.roomSprite("Room_04_01"), "lark/room_04_01_open");
    EXPECT_TRUE(s.shownIn("Room_04_01", "Zoom_Cellar"));
  }
}

INSTANTIATE_TEST_SUITE_P(Table, LarkCellarDoor, ::testing::ValuesIn(kDoors),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Daisy's foods, in order only ----------------------------------------

TEST(LarkCow, HayBeforeYogurtIsRefusedSilently) {
  Session s;
  s.clear({18});
  s.hold({15, 14});
  s.enter("Room_05_02");
  EXPECT_EQ(s.sprite(kRooms + "Room_05_02/CowBalloon/Food"), "lark/food_yogurt");
  s.select(15);
  s.clearSounds();
  s.tapIn("Room_05_02", "Talk_Cow");
  EXPECT_TRUE(s.sounds().empty());
  EXPECT_EQ(s.data().GetItemStatus(Item(15)), ItemStatus::Belonging);
  EXPECT_TRUE(s.shownIn("Room_05_02", "CowBalloon"));
  s.select(14);
  s.tapIn("Room_05_02", "Talk_Cow");
  EXPECT_EQ(s.data().GetItemStatus(Item(14)), ItemStatus::Used);
  EXPECT_FALSE(s.shownIn("Room_05_02", "CowBalloon"));  // hidden while she eats
  s.driver.Advance(1.0f);
  EXPECT_EQ(s.sprite(kRooms + "Room_05_02/CowBalloon/Food"), "lark/food_hay");
}

TEST(LarkCow, ThirdFoodGivesTheBellAndSendsThePlayerOut) {
  Session s;
  s.clear({18});
  s.used({14, 15});
  s.hold({17});
  s.enter("Room_05_02");
  EXPECT_EQ(s.sprite(kRooms + "Room_05_02/CowBalloon/Food"), "lark/food_pizza");
  s.select(17);
  s.tapIn("Room_05_02", "Talk_Cow");
  // The bell is given as the last meal starts, not when it ends.
  EXPECT_EQ(s.data().GetItemStatus(Item(20)), ItemStatus::Belonging);
  EXPECT_EQ(s.room(), "Room_05_02");
  s.driver.Advance(1.3f);
  EXPECT_EQ(s.room(), "Room_05");
  EXPECT_EQ(s.roomSprite("Room_05"), "lark/room_05_gone");
  EXPECT_FALSE(s.shownIn("Room_05", "Zoom_Cow"));
  s.enter("Room_05_02");  // no way in now, but the room itself agrees
  EXPECT_FALSE(s.shownIn("Room_05_02", "CowBalloon"));
  EXPECT_FALSE(s.shownIn("Room_05_02", "Talk_Cow"));
}

// ---- Oven and firebox: the second of the two gives the warm pizza --------

struct PizzaCase {
  const char* name;
  const char* firstRoom;
  const char* firstSpot;
  int firstItem;
  const char* secondRoom;
  const char* secondSpot;
  int secondItem;
};

const PizzaCase kPizza[] = {
    {"FireFirst", "Room_05_01_01_01_02", "Use_Match", 22, "Room_05_01_01_01_01", "Use_Pizza", 16},
    {"PizzaFirst", "Room_05_01_01_01_01", "Use_Pizza", 16, "Room_05_01_01_01_02", "Use_Match", 22},
};

class LarkWarmPizza : public ::testing::TestWithParam<PizzaCase> {};

TEST_P(LarkWarmPizza, SecondUseGivesItWithItsAnimation) {
  const PizzaCase& c = GetParam();
  Session s;
  s.used({18});  // the oven's crank already taken
  s.hold({16, 22});
  s.enter(c.firstRoom);
  s.select(c.firstItem);
  s.tapIn(c.firstRoom, c.firstSpot);
  EXPECT_EQ(s.data().GetItemStatus(Item(c.firstItem)), ItemStatus::Used);
  EXPECT_EQ(s.data().GetItemStatus(Item(17)), ItemStatus::None);
  s.enter(c.secondRoom);
  s.select(c.secondItem);
  s.tapIn(c.secondRoom, c.secondSpot);
  EXPECT_EQ(s.data().GetItemStatus(Item(17)), ItemStatus::Belonging);
  EXPECT_FALSE(s.visible(kCommonUI));  // its frames play
  s.driver.Advance(1.0f);
  EXPECT_TRUE(s.visible(kCommonUI));
  s.enter("Room_05_01_01_01_01");
  EXPECT_EQ(s.roomSprite("Room_05_01_01_01_01"), "lark/room_05_01_01_01_01_baked");
}

INSTANTIATE_TEST_SUITE_P(Table, LarkWarmPizza, ::testing::ValuesIn(kPizza),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The ending -----------------------------------------------------------

TEST(LarkEnding, CollectionIsMarkedOnlyAfterTheLastFrame) {
  Session s;
  s.clear({23});
  s.hold({23});
  const std::string room = "Room_03_02_01_01_01";
  s.enter(room);
  ASSERT_TRUE(s.shownIn(room, "Use_Lark"));
  s.select(23);
  s.tapIn(room, "Use_Lark");
  EXPECT_EQ(s.data().GetItemStatus(Item(23)), ItemStatus::Used);
  s.driver.Advance(1.4f);  // one frame short of the end
  EXPECT_FALSE(ClearedInCollection());
  EXPECT_EQ(s.data().GetItemStatus(Item(25)), ItemStatus::None);
  EXPECT_FALSE(s.visible("/GameView/Game/Dialogs/ClearDialog"));
  // The clear goes to storage before the key: a stop between the two writes
  // keeps the clear, and the ending played again gives the key.
  std::vector<std::string> written;
  s.driver.GetEngine().Saves().SetWriteObserver([&](std::string_view f) { written.emplace_back(f); });
  s.driver.Advance(0.2f);
  EXPECT_EQ(written, (std::vector<std::string>{"Collection", "lark"}));
  EXPECT_TRUE(ClearedInCollection());
  EXPECT_EQ(s.data().GetItemStatus(Item(25)), ItemStatus::Belonging);
  EXPECT_TRUE(s.visible("/GameView/Game/Dialogs/ClearDialog"));
  EXPECT_TRUE(s.played("correct"));
  // The player holds the key but is still inside: the dialog says so in the
  // stage's words, not the shared "Escaped!".
  const std::string panel = "/GameView/Game/Dialogs/ClearDialog/Panel/";
  EXPECT_EQ(TextAt(s, panel + "Title"), game::TextManager::Get(202));
  EXPECT_NE(TextAt(s, panel + "Title"), game::TextManager::Get(24));
  EXPECT_EQ(TextAt(s, panel + "StageNote"), game::TextManager::Get(203));
  EXPECT_TRUE(s.visible(panel + "StageNote"));
}

// The app closed during the ending leaves the millet eaten and neither key
// nor mark (a stop during the frames), the mark but no key (a stop between
// the two writes of the last frame), or the key but no mark (a save file of
// an older version): showing the lark again finishes the stage instead of
// leaving it stuck, and gives the key once.
struct EndingCut {
  const char* name;
  bool keyGiven, marked;
};

class LarkEndingCutShort : public ::testing::TestWithParam<EndingCut> {};

TEST_P(LarkEndingCutShort, IsPlayedAgain) {
  const EndingCut& cut = GetParam();
  Session s;
  s.clear({23});
  s.used({23});
  if (cut.keyGiven) s.hold({25});
  if (cut.marked) game::SaveStoreManager::Save("Lark", true, game::COLLECTION_FILE);
  s.enter("Room_03_02_01_01_01");
  EXPECT_FALSE(s.visible(kCommonUI));  // the ending's frames
  EXPECT_EQ(ClearedInCollection(), cut.marked);
  s.driver.Advance(1.6f);
  EXPECT_TRUE(ClearedInCollection());
  EXPECT_EQ(s.data().GetItemStatus(Item(25)), ItemStatus::Belonging);
  // Once the key is given the room is quiet.
  s.enter("Room_03_02_01_01");
  s.enter("Room_03_02_01_01_01");
  EXPECT_TRUE(s.visible(kCommonUI));
  EXPECT_TRUE(s.shownIn("Room_03_02_01_01_01", "SongNotes/Rise"));
  int keys = 0;
  for (int i = 0; i < game::ItemManager::MAX_ITEM_NUM; ++i) keys += s.data().GetBelongingItem(i) == Item(25);
  EXPECT_EQ(keys, 1);
}

INSTANTIATE_TEST_SUITE_P(Table, LarkEndingCutShort,
                         ::testing::Values(EndingCut{"NoKeyNoMark", false, false}, EndingCut{"MarkButNoKey", false, true},
                                           EndingCut{"KeyButNoMark", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
