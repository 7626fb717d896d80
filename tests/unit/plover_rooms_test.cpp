// Plover's own room behaviours and its item close-up on the real scene: the
// opening, the clock's wheel, the music box's two slots, the tray's slides,
// the pump, the parrot, the dancer's endless loop, the tin and the dish.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plover_test_support.h"

using namespace plover;

namespace {

using Frames = std::vector<std::string>;

TEST(PloverOpening, PlaysOnceAndNeverAgain) {
  Session s(true);
  EXPECT_EQ(s.room(), "Room_01");
  EXPECT_EQ(s.roomSprite("Room_01"), "plover/opening_1");
  EXPECT_TRUE(s.shownIn("Room_01", "Caption"));
  s.driver.Advance(3.5f);  // one picture short of the end
  EXPECT_FALSE(s.isClear(1));
  s.driver.Advance(1.0f);
  EXPECT_TRUE(s.isClear(1));
  EXPECT_EQ(s.roomSprite("Room_01"), "plover/room_01");
  EXPECT_FALSE(s.shownIn("Room_01", "Caption"));
  s.enter("Room_02");
  s.enter("Room_01");
  EXPECT_EQ(s.roomSprite("Room_01"), "plover/room_01");
  EXPECT_FALSE(s.shownIn("Room_01", "Caption"));
}

// The wheel turns loose before the weight hangs on its chain, and winds it
// (opening the drawer under the hook) after.
struct WheelCase {
  const char* name;
  bool weightHung;
  Frames frames;
  bool wound;
};

const WheelCase kWheel[] = {
    {"BeforeTheWeight", false,
     {"plover/wheel_spin_1", "plover/wheel_spin_2", "plover/wheel_spin_3", "plover/wheel_free"}, false},
    {"AfterTheWeight", true,
     {"plover/wheel_wind_1", "plover/wheel_wind_2", "plover/wheel_wind_3", "plover/wheel_free"}, true},
};

class PloverWheel : public ::testing::TestWithParam<WheelCase> {};

TEST_P(PloverWheel, TurnsLooseOrWinds) {
  const WheelCase& c = GetParam();
  Session s;
  s.used({17});  // the bolt is off: the wheel can be turned
  if (c.weightHung) s.used({16});
  s.enter("Room_01_02_01_01_02_01");
  ASSERT_TRUE(s.shownIn("Room_01_02_01_01_02_01", "Turn_Wheel"));
  s.tapIn("Room_01_02_01_01_02_01", "Turn_Wheel");
  EXPECT_EQ(s.isClear(21), c.wound);  // saved before the frames, which start at once
  EXPECT_EQ(s.framesOf("Room_01_02_01_01_02_01", 1.5f), c.frames);
  s.enter("Room_01_02_01_01_02_02");
  EXPECT_EQ(s.shownIn("Room_01_02_01_01_02_02", "Get_Book"), c.wound);
  EXPECT_EQ(s.roomSprite("Room_01_02_01_01_02_02"), c.wound ? "plover/hook_book" : c.weightHung ? "plover/hook_weight" : "plover/hook");
}

INSTANTIATE_TEST_SUITE_P(Table, PloverWheel, ::testing::ValuesIn(kWheel),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PloverWheelBolt, HiddenUntilTheBoltIsOff) {
  Session s;
  s.enter("Room_01_02_01_01_02");
  EXPECT_FALSE(s.shownIn("Room_01_02_01_01_02", "BoltOff"));
  s.enter("Room_01_02_01_01_02_01");
  EXPECT_FALSE(s.shownIn("Room_01_02_01_01_02_01", "Turn_Wheel"));
  s.hold({17});
  s.select(17);
  s.tapIn("Room_01_02_01_01_02_01", "Use_Spanner");
  s.driver.Advance(0.8f);
  EXPECT_TRUE(s.shownIn("Room_01_02_01_01_02_01", "Turn_Wheel"));
  s.enter("Room_01_02_01_01_02");
  EXPECT_TRUE(s.shownIn("Room_01_02_01_01_02", "BoltOff"));
}

// Either book may go in first; the last one plays the box and leads to its drawer.
struct BoxCase {
  const char* name;
  int first, second;
  const char* firstSpot;
  const char* secondSpot;
  const char* halfPicture;
};

const BoxCase kBox[] = {
    {"LeftFirst", 19, 12, "Use_Left", "Use_Right", "plover/box_left"},
    {"RightFirst", 12, 19, "Use_Right", "Use_Left", "plover/box_right"},
};

class PloverMusicBox : public ::testing::TestWithParam<BoxCase> {};

TEST_P(PloverMusicBox, HalfThenPlaysAndMoves) {
  const BoxCase& c = GetParam();
  const std::string room = "Room_02_02_03_04";
  Session s;
  s.hold({12, 19, 3});
  s.enter(room);
  s.select(3);  // a wrong item does nothing, and keeps its slot
  s.tapIn(room, c.firstSpot);
  EXPECT_EQ(s.status(3), ItemStatus::Belonging);
  s.select(c.first);
  s.tapIn(room, c.firstSpot);
  EXPECT_EQ(s.status(c.first), ItemStatus::Used);
  EXPECT_EQ(s.roomSprite(room), c.halfPicture);
  EXPECT_FALSE(s.shownIn(room, c.firstSpot));
  EXPECT_TRUE(s.shownIn(room, c.secondSpot));
  s.select(c.second);
  s.tapIn(room, c.secondSpot);
  EXPECT_EQ(s.roomSprite(room), "plover/box_play_1");  // the first slot's frames, whichever went last
  s.driver.Advance(1.5f);
  EXPECT_EQ(s.room(), "Room_02_02_03_05");
  s.enter(room);
  EXPECT_EQ(s.roomSprite(room), "plover/box_done");
  EXPECT_TRUE(s.shownIn(room, "Zoom_DrawerReady1/Zoom_DrawerReady2/Zoom_Drawer"));  // the drawer stays within reach
}

INSTANTIATE_TEST_SUITE_P(Table, PloverMusicBox, ::testing::ValuesIn(kBox),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PloverTray, FirstSlideJoltsAndMarksLaterSlidesGlide) {
  const std::string room = "Room_04_01_01";
  Session s;
  s.used({14});
  s.clear({6, 14});
  s.enter(room);
  ASSERT_TRUE(s.shownIn(room, "Pull_Knob"));
  EXPECT_FALSE(s.shownIn(room, "Zoom_TrayLock"));
  s.tapIn(room, "Pull_Knob");
  EXPECT_EQ(s.roomSprite(room), "plover/tray_jolt_1");
  EXPECT_FALSE(s.visible(stage_test::kCommonUI + "/Arrows/BackArrow"));  // no leaving mid-slide
  EXPECT_FALSE(s.isClear(7));
  s.driver.Advance(1.2f);
  EXPECT_TRUE(s.isClear(7));
  EXPECT_EQ(s.room(), "Room_04_01_01_02");
  s.enter("Room_04");
  EXPECT_EQ(s.roomSprite("Room_04"), "plover/room_04_can");
  s.enter(room);
  s.tapIn(room, "Pull_Knob");
  EXPECT_EQ(s.roomSprite(room), "plover/tray_slide_1");
  s.driver.Advance(1.0f);
  EXPECT_EQ(s.room(), "Room_04_01_01_02");
}

// The pump washes only the muddy dish; anything else only runs the water.
struct PumpCase {
  const char* name;
  int selected;  // 0: nothing selected
  const char* firstFrame;
};

const PumpCase kPump[] = {
    {"NothingSelected", 0, "plover/spout_water_1"},
    {"AnotherItem", 7, "plover/spout_water_1"},
    {"TheMuddyDish", 4, "plover/spout_clean_1"},
};

class PloverPump : public ::testing::TestWithParam<PumpCase> {};

TEST_P(PloverPump, WaterOrWash) {
  const PumpCase& c = GetParam();
  const std::string room = "Room_07_01_01";
  Session s;
  s.hold({7, 4});
  s.enter(room);
  if (c.selected) s.select(c.selected);
  s.tapIn(room, "Work_Pump");
  EXPECT_EQ(s.roomSprite(room), c.firstFrame);
  const bool washed = c.selected == 4;
  EXPECT_EQ(s.status(4), washed ? ItemStatus::Used : ItemStatus::Belonging);
  EXPECT_EQ(s.slotOf(5), washed ? 1 : -1);  // the clean dish in the muddy one's slot
  s.driver.Advance(1.2f);
  EXPECT_EQ(s.roomSprite(room), "plover/spout");
}

INSTANTIATE_TEST_SUITE_P(Table, PloverPump, ::testing::ValuesIn(kPump),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PloverParrot, TalkedToBeforeAnythingCanBeGiven) {
  const std::string room = "Room_08_01";
  Session s;
  s.hold({9, 13});
  s.enter(room);
  EXPECT_FALSE(s.shownIn(room, "Give_1"));
  EXPECT_FALSE(s.shownIn(room, "Give_2"));
  EXPECT_FALSE(s.shownIn(room, "Balloon_1"));
  s.tapIn(room, "Talk_Parrot");
  EXPECT_TRUE(s.isClear(12));
  EXPECT_TRUE(s.shownIn(room, "Balloon_1"));
  EXPECT_TRUE(s.shownIn(room, "Give_1"));
  EXPECT_FALSE(s.shownIn(room, "Give_2"));
  EXPECT_FALSE(s.shownIn(room, "Talk_Parrot"));
  s.select(9);
  s.tapIn(room, "Give_1");
  EXPECT_FALSE(s.shownIn(room, "Balloon_1"));  // the balloons go while it eats
  EXPECT_EQ(s.status(10), ItemStatus::Belonging);  // the tiny clog it drops
  s.driver.Advance(1.0f);
  EXPECT_TRUE(s.shownIn(room, "Balloon_2"));
  EXPECT_TRUE(s.shownIn(room, "Give_2"));
  s.select(13);
  s.tapIn(room, "Give_2");
  s.driver.Advance(1.0f);
  EXPECT_TRUE(s.isClear(10));
  EXPECT_EQ(s.roomSprite(room), "plover/parrot_swing");
  EXPECT_FALSE(s.shownIn(room, "Balloon_2"));
  s.enter("Room_08");
  EXPECT_TRUE(s.shownIn("Room_08", "Get_Knob"));
}

TEST(PloverDancer, HopsUntilHerClogThenStandsStill) {
  const std::string room = "Room_02_02_01";
  Session s;
  s.hold({10});
  s.enter(room);
  const Frames hops = s.framesOf(room, 1.1f);
  EXPECT_EQ(hops, Frames({"plover/doll_1", "plover/doll_2", "plover/doll_3", "plover/doll_2", "plover/doll_1"}));
  EXPECT_GE(s.plays("notes"), 1);
  s.select(10);
  s.tapIn(room, "Use_Clog");
  EXPECT_EQ(s.status(19), ItemStatus::Belonging);
  s.driver.Advance(1.0f);
  EXPECT_EQ(s.roomSprite(room), "plover/doll_still");
  s.clearSounds();
  s.driver.Advance(1.0f);
  EXPECT_EQ(s.roomSprite(room), "plover/doll_still");  // the loop does not start again
  EXPECT_EQ(s.plays("step"), 0);
  s.enter("Room_02_02");
  s.enter(room);
  EXPECT_EQ(s.framesOf(room, 1.0f), Frames({"plover/doll_still"}));
}

// The kitchen shows the finished tiles whichever picture the pump gives it.
TEST(PloverKitchen, TilesShownWithTheHandleFitted) {
  Session s;
  s.used({6, 15});
  s.clear({15});
  s.enter("Room_07");
  EXPECT_EQ(s.roomSprite("Room_07"), "plover/room_07_handle");
  EXPECT_TRUE(s.shownIn("Room_07", "Tiles/TilesDone"));
}

// ---- the item close-up: the tin and the dish ---------------------------------

struct TinCase {
  const char* name;
  int selected;  // 0: nothing selected besides the tin's own close-up
  bool opens;
};

const TinCase kTin[] = {{"NothingSelected", 0, false}, {"AnotherItem", 3, false}, {"TheKey", 2, true}};

class PloverTin : public ::testing::TestWithParam<TinCase> {};

TEST_P(PloverTin, OpensOnlyWithItsKey) {
  const TinCase& c = GetParam();
  Session s;
  s.hold({3, 1, 2});
  s.select(1);
  s.select(1);  // a second tap opens the close-up
  ASSERT_TRUE(s.visible(kDialog));
  ASSERT_TRUE(s.visible(kDialog + "/Panel/OpenTin"));
  EXPECT_FALSE(s.visible(kDialog + "/Panel/TurnDish"));
  if (c.selected) s.select(c.selected);
  s.clearSounds();
  s.tap(kDialog + "/Panel/OpenTin");
  EXPECT_EQ(s.plays("switch"), c.opens ? 1 : 0);
  EXPECT_EQ(s.status(1), c.opens ? ItemStatus::Used : ItemStatus::Belonging);
  EXPECT_EQ(s.status(2), c.opens ? ItemStatus::Used : ItemStatus::Belonging);
  EXPECT_EQ(s.slotOf(7), c.opens ? 1 : -1);  // the first empty slot: the tin's
  s.driver.Advance(1.0f);
  EXPECT_EQ(s.sprite(kDialog + "/Panel/Picture"), c.opens ? "plover/item_opentin_closeup" : "plover/item_tin_closeup");
  EXPECT_EQ(s.visible(kDialog + "/Panel/OpenTin"), !c.opens);
}

INSTANTIATE_TEST_SUITE_P(Table, PloverTin, ::testing::ValuesIn(kTin),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PloverDish, TurnsOverAndBackWithoutChangingTheItem) {
  Session s;
  s.hold({5});
  s.select(5);
  s.select(5);
  const std::string picture = kDialog + "/Panel/Picture";
  EXPECT_EQ(s.sprite(picture), "plover/item_dish_closeup");
  s.clearSounds();
  s.tap(kDialog + "/Panel/TurnDish");
  EXPECT_EQ(s.sprite(picture), "plover/item_dishback_closeup");
  EXPECT_TRUE(s.visible(kDialog + "/Panel/TurnDish"));
  EXPECT_FALSE(s.visible(kDialog + "/Panel/OpenTin"));
  EXPECT_EQ(s.status(24), ItemStatus::None);
  EXPECT_EQ(s.slotOf(5), 0);
  s.tap(kDialog + "/Panel/TurnDish");
  EXPECT_EQ(s.sprite(picture), "plover/item_dish_closeup");
  EXPECT_EQ(s.plays("item"), 2);
}

}  // namespace
