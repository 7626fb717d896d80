// Dunlin's own room behaviours on the real scene: the opening and its hand
// on to the far bank, the pump's lever, the goose's and the beaver's two
// things in either order, the otters, the frog, the lodge door, the fire
// pit's three steps, the mill and the clear with its "Collection" mark.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/core/save_store_manager.h"
#include "game/ui/game_manager.h"
#include "stage_session.h"

using namespace stage_test;

namespace {

const char* kScene = "scenes/dunlin.yaml";
constexpr int kOpening = 1;  // LogicFlag001

// ---- The opening at the end of the jetty -----------------------------------

TEST(DunlinOpening, PlaysOnceCaptionedWithTheUiBlocked) {
  const auto dir = std::filesystem::temp_directory_path() / ("dunlin_opening_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  {
    StageSession s(kScene, {}, true, dir);
    EXPECT_EQ(s.room(), "Room_01_01");
    EXPECT_EQ(s.roomSprite("Room_01_01"), "dunlin/op_01");
    EXPECT_TRUE(s.shownIn("Room_01_01", "Caption"));
    EXPECT_FALSE(s.visible(kCommonUI));
    EXPECT_FALSE(s.isClear(kOpening));
    s.driver.Advance(4.8f);
    EXPECT_TRUE(s.isClear(kOpening));
    EXPECT_FALSE(s.shownIn("Room_01_01", "Caption"));
    EXPECT_EQ(s.roomSprite("Room_01_01"), "dunlin/room_01_01");
    EXPECT_TRUE(s.visible(kCommonUI));
    s.enter("Room_01");
    s.enter("Room_01_01");
    EXPECT_EQ(s.roomSprite("Room_01_01"), "dunlin/room_01_01");
  }
  {
    StageSession again(kScene, {}, true, dir);  // the app started anew on the same save
    EXPECT_EQ(again.roomSprite("Room_01_01"), "dunlin/room_01_01");
    EXPECT_FALSE(again.shownIn("Room_01_01", "Caption"));
    EXPECT_TRUE(again.visible(kCommonUI));
  }
  std::filesystem::remove_all(dir);
}

TEST(DunlinOpening, CutShortPlaysAgainFromItsStart) {
  StageSession s(kScene);
  s.driver.Advance(1.0f);
  s.enter("Room_01");  // hidden mid-way: its frames stop
  EXPECT_FALSE(s.isClear(kOpening));
  s.enter("Room_01_01");
  EXPECT_EQ(s.roomSprite("Room_01_01"), "dunlin/op_01");
  EXPECT_TRUE(s.shownIn("Room_01_01", "Caption"));
}

// Once both tokens are given the first view hands on to the far bank. Many
// visits leave no handler behind: when the view stays again, one tap on the
// bottle runs the pick-up once.
TEST(DunlinOpening, HandsOnWithoutPilingUpHandlers) {
  StageSession s(kScene, {kOpening});
  s.used({13, 14});
  for (int visit = 0; visit < 5; ++visit) {
    s.enter("Room_01_01");
    EXPECT_EQ(s.room(), "Room_05") << "visit " << visit;
    EXPECT_EQ(s.rooms().GetPreviousRoom(), "Room_01_01");
  }
  s.data().SaveItemStatus(Item(14), ItemStatus::Belonging);  // the view stays again
  s.enter("Room_01_01");
  ASSERT_EQ(s.room(), "Room_01_01");
  s.clearSounds();
  s.tapIn("Room_01_01", "Get_Bottle");
  EXPECT_EQ(s.plays("glass"), 1);
  EXPECT_EQ(s.status(1), ItemStatus::Belonging);
}

// ---- The pump's lever always answers -------------------------------------

struct LeverCase {
  const char* name;
  int selected;  // 0: nothing
  const char* firstFrame;
  bool fills;
};

class DunlinLever : public ::testing::TestWithParam<LeverCase> {};

TEST_P(DunlinLever, WaterOrAFullBottle) {
  const LeverCase& c = GetParam();
  StageSession s(kScene, {kOpening, 11});  // the handle is fitted
  s.hold({3, 1});                          // driftwood in slot 0, the empty bottle in slot 1
  s.enter("Room_02_02_01");
  ASSERT_TRUE(s.shownIn("Room_02_02_01", "Tap_Lever"));
  if (c.selected) s.select(c.selected);
  s.clearSounds();
  s.tapIn("Room_02_02_01", "Tap_Lever");
  EXPECT_EQ(s.plays("switch"), 1);
  EXPECT_EQ(s.roomSprite("Room_02_02_01"), c.firstFrame);
  EXPECT_FALSE(s.visible(kCommonUI));
  s.driver.Advance(1.3f);
  EXPECT_EQ(s.roomSprite("Room_02_02_01"), "dunlin/room_02_02_01_handle");
  if (c.fills) {
    EXPECT_EQ(s.status(1), ItemStatus::Used);
    EXPECT_EQ(s.slotOf(2), 1);  // the full bottle in the empty one's slot
  } else {
    EXPECT_EQ(s.status(1), ItemStatus::Belonging);
    EXPECT_EQ(s.status(2), ItemStatus::None);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, DunlinLever,
                         ::testing::Values(LeverCase{"NothingSelected", 0, "dunlin/pump_water_1", false},
                                           LeverCase{"AnotherItem", 3, "dunlin/pump_water_1", false},
                                           LeverCase{"EmptyBottle", 1, "dunlin/pump_cup_1", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Two things in either order: the goose's tokens, the beaver's gear ----

struct PairCase {
  const char* name;
  const char* room;
  const char* talkButton;
  const char* giveButton;
  int talkFlag;
  int first, second;
  const char* firstBalloon;   // hidden once the first thing is given
  const char* secondBalloon;  // still shown
  const char* destination;
  int doneFlag;  // 0: none
};

class DunlinPairs : public ::testing::TestWithParam<PairCase> {};

TEST_P(DunlinPairs, FirstIsTakenSilentlyThenTheSecondMovesOn) {
  const PairCase& c = GetParam();
  StageSession s(kScene, {kOpening});
  s.hold({c.first, c.second});
  s.enter(c.room);
  EXPECT_TRUE(s.shownIn(c.room, c.talkButton));
  EXPECT_FALSE(s.shownIn(c.room, c.giveButton));
  s.tapIn(c.room, c.talkButton);
  EXPECT_TRUE(s.isClear(c.talkFlag));
  s.driver.Advance(1.6f);
  EXPECT_FALSE(s.shownIn(c.room, c.talkButton));
  EXPECT_TRUE(s.shownIn(c.room, c.firstBalloon));
  EXPECT_TRUE(s.shownIn(c.room, c.secondBalloon));

  s.select(c.first);
  s.tapIn(c.room, c.giveButton);
  EXPECT_EQ(s.status(c.first), ItemStatus::Used);
  EXPECT_FALSE(s.shownIn(c.room, c.firstBalloon));
  EXPECT_TRUE(s.shownIn(c.room, c.secondBalloon));
  EXPECT_TRUE(s.visible(kCommonUI));  // no animation for the first
  EXPECT_EQ(s.room(), c.room);

  s.select(c.second);
  s.tapIn(c.room, c.giveButton);
  EXPECT_EQ(s.status(c.second), ItemStatus::Used);
  if (c.doneFlag) {
    EXPECT_TRUE(s.isClear(c.doneFlag));
  }
  EXPECT_FALSE(s.visible(kCommonUI));
  s.driver.Advance(3.0f);
  EXPECT_EQ(s.room(), c.destination);
}

INSTANTIATE_TEST_SUITE_P(
    Table, DunlinPairs,
    ::testing::Values(
        PairCase{"GooseFishFirst", "Room_02_04", "Talk_Goose", "Give_Tokens", 7, 13, 14, "BalloonFish", "BalloonGoose",
                 "Room_05", 0},
        PairCase{"GooseGooseFirst", "Room_02_04", "Talk_Goose", "Give_Tokens", 7, 14, 13, "BalloonGoose", "BalloonFish",
                 "Room_05", 0},
        PairCase{"BeaverGogglesFirst", "Room_07_02_01_01", "Talk_Beaver", "Use_Beaver", 25, 21, 22, "BalloonGoggles",
                 "BalloonSnorkel", "Room_06_03", 19},
        PairCase{"BeaverSnorkelFirst", "Room_07_02_01_01", "Talk_Beaver", "Use_Beaver", 25, 22, 21, "BalloonSnorkel",
                 "BalloonGoggles", "Room_06_03", 19}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DunlinPairs, WrongThingOrNothingIsIgnoredSilently) {
  StageSession s(kScene, {kOpening, 7});
  s.hold({13, 3});
  s.enter("Room_02_04");
  s.clearSounds();
  s.tapIn("Room_02_04", "Give_Tokens");  // nothing selected
  s.select(3);
  s.tapIn("Room_02_04", "Give_Tokens");  // the driftwood
  EXPECT_EQ(s.plays("pickup"), 0);
  EXPECT_EQ(s.status(3), ItemStatus::Belonging);
  EXPECT_EQ(s.status(13), ItemStatus::Belonging);
}

// ---- The two stone otters take a float each, either on either ------------

class DunlinOtters : public ::testing::TestWithParam<std::vector<int>> {};

TEST_P(DunlinOtters, BothFloatsOpenTheNicheAndGiveTheSnorkel) {
  const std::vector<int> order = GetParam();
  StageSession s(kScene, {kOpening});
  s.hold({19, 20});
  s.enter("Room_05_01");
  EXPECT_EQ(s.roomSprite("Room_05_01"), "dunlin/room_05_01");
  s.select(order[0]);
  s.tapIn("Room_05_01", "Tap_Left");
  EXPECT_TRUE(s.isClear(21));
  EXPECT_FALSE(s.shownIn("Room_05_01", "Tap_Left"));
  EXPECT_EQ(s.roomSprite("Room_05_01"), "dunlin/room_05_01_left");
  EXPECT_EQ(s.status(22), ItemStatus::None);
  s.select(order[1]);
  s.tapIn("Room_05_01", "Tap_Right");
  EXPECT_EQ(s.status(22), ItemStatus::Belonging);
  EXPECT_EQ(s.roomSprite("Room_05_01"), "dunlin/otters_1");
  s.driver.Advance(1.5f);
  EXPECT_EQ(s.roomSprite("Room_05_01"), "dunlin/room_05_01_final");
  EXPECT_EQ(s.status(19), ItemStatus::Used);
  EXPECT_EQ(s.status(20), ItemStatus::Used);
}

INSTANTIATE_TEST_SUITE_P(Orders, DunlinOtters, ::testing::Values(std::vector<int>{20, 19}, std::vector<int>{19, 20}),
                         [](const auto& info) { return "Item0" + std::to_string(info.param[0]) + "Left"; });

// ---- The frog jumps at every tap but the fly ------------------------------

TEST(DunlinFrog, WrongItemJumpsAndStaysSelected) {
  StageSession s(kScene, {kOpening});
  s.hold({17, 16});
  s.enter("Room_06_02");
  s.select(17);
  s.clearSounds();
  s.tapIn("Room_06_02", "Use_Frog");
  EXPECT_EQ(s.plays("water"), 1);
  EXPECT_EQ(s.roomSprite("Room_06_02"), "dunlin/frog_jump_1");
  s.driver.Advance(0.8f);
  EXPECT_EQ(s.roomSprite("Room_06_02"), "dunlin/room_06_02");
  EXPECT_EQ(s.status(17), ItemStatus::Belonging);
  EXPECT_EQ(s.items().GetSelectedItem(), Item(17));
  EXPECT_FALSE(s.shownIn("Room_06_02", "Zoom_Pad"));
  s.select(16);
  s.tapIn("Room_06_02", "Use_Frog");
  s.driver.Advance(1.2f);
  EXPECT_EQ(s.status(16), ItemStatus::Used);
  EXPECT_EQ(s.roomSprite("Room_06_02"), "dunlin/room_06_02_gone");
  EXPECT_TRUE(s.shownIn("Room_06_02", "Zoom_Pad"));
}

// ---- Views that follow the beaver's bridge --------------------------------

struct BridgeCase {
  bool built;
  const char* lodgeDoor;
  const char* lodgeInside;
  bool beaverZoom, bridgeMove;
};

class DunlinBridge : public ::testing::TestWithParam<BridgeCase> {};

TEST_P(DunlinBridge, LodgeAndBankFollowTheFlag) {
  const BridgeCase& c = GetParam();
  StageSession s(kScene, {kOpening, 17, 20});  // the lodge unlocked, the chest open
  s.used({18});
  if (c.built) s.clear({19});
  s.enter("Room_07_02_01");
  EXPECT_EQ(s.roomSprite("Room_07_02_01"), c.lodgeDoor);
  // The open door leads straight in, with no animation.
  s.tapIn("Room_07_02_01", "Enter_Lodge");
  EXPECT_EQ(s.room(), "Room_07_02_01_open");
  EXPECT_TRUE(s.visible(kCommonUI));
  EXPECT_EQ(s.roomSprite("Room_07_02_01_open"), c.lodgeInside);
  EXPECT_FALSE(s.shownIn("Room_07_02_01_open", "Zoom_Chest"));
  EXPECT_EQ(s.shownIn("Room_07_02_01_open", "Zoom_Beaver"), c.beaverZoom);
  s.enter("Room_06_03");
  EXPECT_EQ(s.shownIn("Room_06_03", "Cross_Bridge"), c.bridgeMove);
}

INSTANTIATE_TEST_SUITE_P(Table, DunlinBridge,
                         ::testing::Values(BridgeCase{false, "dunlin/room_07_02_01_open", "dunlin/room_07_02_01_inside_chest",
                                                      true, false},
                                           BridgeCase{true, "dunlin/room_07_02_01_final", "dunlin/room_07_02_01_inside_final",
                                                      false, true}),
                         [](const auto& info) { return info.param.built ? "Built" : "NotYet"; });

// ---- The fire pit's three steps, one hot spot at a time -------------------

TEST(DunlinFirePit, KeyThenWoodThenMatch) {
  StageSession s(kScene, {kOpening});
  s.hold({3, 8});
  s.enter("Room_04");
  auto spots = [&] {
    return std::vector<bool>{s.shownIn("Room_04", "Get_Key"), s.shownIn("Room_04", "Use_Wood"),
                             s.shownIn("Room_04", "Use_Match")};
  };
  EXPECT_EQ(spots(), (std::vector<bool>{true, false, false}));
  EXPECT_EQ(s.roomSprite("Room_04"), "dunlin/room_04");
  s.tapIn("Room_04", "Get_Key");
  EXPECT_EQ(spots(), (std::vector<bool>{false, true, false}));
  EXPECT_EQ(s.roomSprite("Room_04"), "dunlin/room_04_nokey");
  s.select(8);  // the match before the wood: nothing
  s.tapIn("Room_04", "Use_Wood");
  EXPECT_EQ(s.status(8), ItemStatus::Belonging);
  s.select(3);
  s.tapIn("Room_04", "Use_Wood");
  EXPECT_EQ(spots(), (std::vector<bool>{false, false, true}));
  EXPECT_EQ(s.roomSprite("Room_04"), "dunlin/room_04_wood");
  s.select(8);
  s.tapIn("Room_04", "Use_Match");
  s.driver.Advance(0.8f);
  EXPECT_EQ(spots(), (std::vector<bool>{false, false, false}));
  EXPECT_EQ(s.roomSprite("Room_04"), "dunlin/room_04_lit");
  EXPECT_TRUE(s.isClear(12));
}

// ---- The tide mill: its bar and the view inside that follows the wheel -----

TEST(DunlinMill, BarTakenThenWheelFreedShowsInTheGearRoom) {
  StageSession s(kScene, {kOpening});
  s.enter("Room_08");
  EXPECT_TRUE(s.shownIn("Room_08", "Bar"));
  s.tapIn("Room_08", "Get_Bar");
  EXPECT_FALSE(s.shownIn("Room_08", "Bar"));
  EXPECT_FALSE(s.shownIn("Room_08", "Get_Bar"));
  s.enter("Room_08_01");
  EXPECT_EQ(s.roomSprite("Room_08_01"), "dunlin/room_08_01");
  EXPECT_TRUE(s.shownIn("Room_08_01", "BellsStill"));
  EXPECT_FALSE(s.shownIn("Room_08_01", "Bells"));
  s.enter("Room_08");
  s.select(15);
  s.tapIn("Room_08", "Use_Wheel");
  s.driver.Advance(1.3f);
  EXPECT_TRUE(s.isClear(15));
  EXPECT_EQ(s.roomSprite("Room_08"), "dunlin/room_08_turning");
  s.enter("Room_08_01");
  EXPECT_EQ(s.roomSprite("Room_08_01"), "dunlin/room_08_01_turning");
  EXPECT_FALSE(s.shownIn("Room_08_01", "BellsStill"));
  EXPECT_TRUE(s.shownIn("Room_08_01", "Bells"));
  EXPECT_TRUE(s.shownIn("Room_08_01", "Zoom_Locker"));
}

// ---- Prizes by code, given with the answer that wins them ----------------

struct PrizeCase {
  const char* name;
  int prize;
  bool givenBeforeFrames;  // with the answer's save, or only when the solution's frames end
  const char* destination;
};

class DunlinPrizes : public ::testing::TestWithParam<PrizeCase> {};

TEST_P(DunlinPrizes, GivenWhenTheirPuzzleSays) {
  const PrizeCase& c = GetParam();
  StageSession s(kScene, {kOpening, 18, 25});  // the signal lantern oiled: its flashes seen
  if (c.prize == 14) {
    s.hold({10, 11, 12});
    s.enter("Room_03_01_01_03_02");
    const int perches[] = {11, 12, 10};  // eider, dunlin, gull
    for (int i = 0; i < 3; ++i) {
      s.select(perches[i]);
      s.tapIn("Room_03_01_01_03_02", "Perch_" + std::to_string(i + 1));
    }
  } else {
    s.enter("Room_07_02_01_02_01");
    const std::string lock = kRooms + "Room_07_02_01_02_01/ChestInput/";
    for (int i = 0; i < 2; ++i) s.tap(lock + "Wheel_1");
    for (int i = 0; i < 3; ++i) s.tap(lock + "Wheel_4");
    s.tap(lock + "Chest_CheckReady/Chest_Check");
  }
  EXPECT_FALSE(s.visible(kCommonUI));  // the solution's frames play
  EXPECT_EQ(s.status(c.prize) == ItemStatus::Belonging, c.givenBeforeFrames);
  s.driver.Advance(1.5f);
  EXPECT_EQ(s.status(c.prize), ItemStatus::Belonging);
  EXPECT_EQ(s.room(), c.destination);
}

INSTANTIATE_TEST_SUITE_P(Table, DunlinPrizes,
                         ::testing::Values(PrizeCase{"DecoyBoardToken", 14, true, "Room_03_01_01_03"},
                                           PrizeCase{"ChestFloat", 20, true, "Room_07_02_01_open"}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Locks answer only once their clue can have been seen -----------------

struct ClueCase {
  const char* name;
  const char* room;
  const char* check;  // below the room, inside the switch that shows it
  int clueFlag;       // the step that shows the clue
};

class DunlinLockAfterClue : public ::testing::TestWithParam<ClueCase> {};

TEST_P(DunlinLockAfterClue, CheckHiddenUntilTheClueIsShown) {
  const ClueCase& c = GetParam();
  {
    StageSession s(kScene, {kOpening});
    s.enter(c.room);
    EXPECT_FALSE(s.shownIn(c.room, c.check)) << "guessable before its clue";
  }
  StageSession s(kScene, {kOpening, c.clueFlag});
  s.enter(c.room);
  EXPECT_TRUE(s.shownIn(c.room, c.check));
}

INSTANTIATE_TEST_SUITE_P(
    Table, DunlinLockAfterClue,
    ::testing::Values(ClueCase{"TackleLockerAfterTheStovePuffs", "Room_01_02", "LockerInput/Locker_LatchReady/Locker_Latch", 14},
                      ClueCase{"EggCabinetAfterTheGooseShowsItsEggs", "Room_03_01_01_04",
                               "EggInput/Locker_KnobReady/Locker_Knob", 7},
                      ClueCase{"BellLockerAfterTheWheelTurns", "Room_08_01_01",
                               "BellInput/Locker_HandleReady/Locker_Handle", 15},
                      ClueCase{"ChestAfterTheLanternFlashes", "Room_07_02_01_02_01",
                               "ChestInput/Chest_CheckReady/Chest_Check", 18}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- The lamp: the clear ---------------------------------------------------

TEST(DunlinClear, SolvedLampPlaysItsEndingThenRecordsAndShowsTheClear) {
  StageSession s(kScene, {kOpening, 19, 23});
  const std::string lamp = kRooms + "Room_09_02/LampInput/";
  s.enter("Room_09_02");
  s.tap(lamp + "Ring_2");
  for (int i = 0; i < 3; ++i) s.tap(lamp + "Ring_3");
  s.clearSounds();
  s.tap(lamp + "Lamp_Lever");
  EXPECT_TRUE(s.isClear(30));
  EXPECT_FALSE(s.shownIn("Room_09_02", "LampInput"));
  s.driver.Advance(2.0f);
  EXPECT_FALSE(game::SaveStoreManager::Load<bool>("Dunlin", game::COLLECTION_FILE, false));
  EXPECT_FALSE(s.visible("/GameView/Game/Dialogs/ClearDialog"));
  s.driver.Advance(3.0f);
  EXPECT_TRUE(game::SaveStoreManager::Load<bool>("Dunlin", game::COLLECTION_FILE, false));
  EXPECT_TRUE(s.visible("/GameView/Game/Dialogs/ClearDialog"));
  EXPECT_GE(s.plays("correct"), 2);  // the check's and the ending's
  EXPECT_EQ(s.room(), "Room_09_02");
  // Under the dialog the ending's last frame stays; shown again, the lamp burns.
  EXPECT_EQ(s.roomSprite("Room_09_02"), "dunlin/end_5");
  s.enter("Room_09");
  EXPECT_EQ(s.sprite(kRooms + "Room_09/LampArea/LampLit"), "dunlin/room_09_lit");
  s.enter("Room_09_02");
  EXPECT_EQ(s.sprite(kRooms + "Room_09_02/LampGlow"), "dunlin/lamp_lit");
}

}  // namespace
