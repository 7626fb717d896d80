// Egret's own room behaviours on the real scene: the opening and the five
// uses at the easel with the clear, the cellar hatch's three destinations,
// the pulley, and the two endless loops.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "egret_test_support.h"
#include "game/stages/egret/egret_01_01_manager.h"

using namespace egret;

namespace {

const std::string kEasel = "Room_01_01";
const std::vector<std::string> kEaselNodes = {"Use_Cray",      "Balloon_Charcoal", "Use_Hera",   "Balloon_Knife",
                                              "Use_Pen",       "Balloon_Brush",    "Balloon_White", "Zoom_Foot",
                                              "Use_Color2",    "Balloon_Pink",     "Zoom_Pallet", "Use_Stand",
                                              "Balloon_Seal"};

std::vector<std::string> Shown(Session& s) {
  std::vector<std::string> shown;
  for (const std::string& n : kEaselNodes)
    if (s.shownIn(kEasel, n)) shown.push_back(n);
  return shown;
}

// ---- the opening --------------------------------------------------------------

TEST(EgretOpening, PlaysOnceWithTheUiBlockedThenOnlyTheCharcoalIsAsked) {
  Session s(true);
  EXPECT_EQ(s.room(), kEasel);
  EXPECT_EQ(s.roomSprite(kEasel), "egret/op_1");
  EXPECT_TRUE(s.shownIn(kEasel, "Opening/Caption"));
  EXPECT_FALSE(s.visible(kCommonUI));
  EXPECT_EQ(Shown(s), std::vector<std::string>{});
  s.driver.Advance(3.8f);
  EXPECT_FALSE(s.isClear(1));
  s.driver.Advance(0.4f);
  EXPECT_TRUE(s.isClear(1));
  EXPECT_TRUE(s.visible(kCommonUI));
  EXPECT_FALSE(s.shownIn(kEasel, "Opening/Caption"));
  EXPECT_EQ(s.roomSprite(kEasel), "egret/room_01_01_a");
  EXPECT_EQ(Shown(s), (std::vector<std::string>{"Use_Cray", "Balloon_Charcoal"}));
  s.enter("Room_01");
  s.enter(kEasel);
  EXPECT_EQ(s.roomSprite(kEasel), "egret/room_01_01_a");
}

// ---- the pen: the brush and the white in either order ----------------------------

struct PenCase {
  const char* name;
  int first, second;
  const char* balloonLeft;  // the balloon still shown after the first
};

const PenCase kPen[] = {
    {"BrushFirst", 10, 11, "Balloon_White"},
    {"WhiteFirst", 11, 10, "Balloon_Brush"},
};

class EgretPen : public ::testing::TestWithParam<PenCase> {};

TEST_P(EgretPen, EitherOrderTheSecondStartsThePainting) {
  const PenCase& c = GetParam();
  Session s;
  s.used({1, 6, 18});  // charcoal and knife given, the mouse fed
  s.clear({4});
  s.hold({5, c.first, c.second});
  s.enter(kEasel);
  EXPECT_EQ(s.roomSprite(kEasel), "egret/room_01_01_d");
  s.useOn(c.first, kEasel, "Use_Pen");
  EXPECT_EQ(s.status(c.first), ItemStatus::Used);
  EXPECT_EQ(s.roomSprite(kEasel), "egret/room_01_01_d");  // no frames for the first
  EXPECT_EQ(Shown(s), (std::vector<std::string>{"Use_Pen", c.balloonLeft}));
  // Another item on the canvas does nothing, not even a sound.
  s.select(5);
  s.clearSounds();
  s.tapIn(kEasel, "Use_Pen");
  EXPECT_EQ(s.status(5), ItemStatus::Belonging);
  EXPECT_TRUE(s.sounds().empty());
  s.useOn(c.second, kEasel, "Use_Pen");
  EXPECT_EQ(s.roomSprite(kEasel), "egret/brush_1");
  EXPECT_FALSE(s.visible(kCommonUI));
  s.driver.Advance(0.8f);
  EXPECT_EQ(s.roomSprite(kEasel), "egret/room_01_01_e");
  EXPECT_EQ(Shown(s), (std::vector<std::string>{"Use_Color2", "Balloon_Pink", "Zoom_Pallet"}));
}

INSTANTIATE_TEST_SUITE_P(Table, EgretPen, ::testing::ValuesIn(kPen),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the seal: the ending, the clear, the seal back --------------------------------

TEST(EgretSeal, EndingThenCorrectTheMarkTheClearDialogAndTheSealBack) {
  Session s;
  s.used({1, 6, 18, 10, 11, 20});
  s.clear({4});
  s.hold({25});
  s.enter(kEasel);
  EXPECT_EQ(Shown(s), (std::vector<std::string>{"Use_Stand", "Balloon_Seal"}));
  s.clearSounds();
  s.useOn(25, kEasel, "Use_Stand");
  EXPECT_EQ(s.status(25), ItemStatus::Belonging);  // handed back at once
  EXPECT_TRUE(s.isClear(25));
  EXPECT_EQ(s.roomSprite(kEasel), "egret/end_1");
  EXPECT_FALSE(s.played("correct"));
  EXPECT_FALSE(ClearedInCollection());
  EXPECT_FALSE(s.visible(kClearDialog));
  s.driver.Advance(3.8f);
  EXPECT_TRUE(s.played("correct"));
  EXPECT_TRUE(ClearedInCollection());
  EXPECT_TRUE(s.visible(kClearDialog));
  EXPECT_EQ(s.slotOf(25), 0);
  // The stand's hot spot does not come back: the stage cannot be cleared twice.
  s.enter("Room_01");
  s.enter(kEasel);
  EXPECT_EQ(Shown(s), std::vector<std::string>{});
  EXPECT_TRUE(s.shownIn(kEasel, "State/Sealed"));
}

TEST(EgretSeal, TheSceneMustMarkTheStandUsed) {
  Session s;
  auto* easel = s.driver.Get<game::Egret_01_01_Manager>(kRooms + kEasel);
  ASSERT_NE(easel, nullptr);
  EXPECT_EQ(easel->Validate(), "");
  easel->useStandParam.UsedFlag = game::LogicFlags::None;
  EXPECT_NE(easel->Validate().find("UsedFlag"), std::string::npos);
}

// ---- the cellar hatch: three destinations by state ----------------------------------

struct HatchCase {
  const char* name;
  std::vector<int> held, used, cleared;
  const char* destination;
};

const HatchCase kHatch[] = {
    {"NoTorch", {}, {}, {}, "Room_03_dark"},
    {"TorchHeld", {5}, {}, {}, "Room_03_torch"},
    {"TorchLeftUnderTheBench", {}, {5}, {}, "Room_03_torch"},
    {"LitWithTheTorch", {5}, {}, {11}, "Room_03_lit"},
    {"LitWhateverTheTorch", {}, {}, {11}, "Room_03_lit"},
};

class EgretHatch : public ::testing::TestWithParam<HatchCase> {};

TEST_P(EgretHatch, LeadsWhereTheStateSays) {
  const HatchCase& c = GetParam();
  Session s;
  s.used({4});
  s.clear({5});
  for (int n : c.held) s.hold({n});
  for (int n : c.used) s.used({n});
  for (int n : c.cleared) s.clear({n});
  s.enter("Room_02_02");
  ASSERT_TRUE(s.shownIn("Room_02_02", "Open_Hatch"));
  s.tapIn("Room_02_02", "Open_Hatch");
  s.driver.Advance(1.0f);
  EXPECT_EQ(s.room(), c.destination);
}

INSTANTIATE_TEST_SUITE_P(Table, EgretHatch, ::testing::ValuesIn(kHatch),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the pulley: the rope only after the hook, the basket's swing -------------------

TEST(EgretPulley, RopeWithoutTheHookOrWrongItemChangesNothingTheSwingRedraws) {
  Session s;
  s.hold({24, 5});
  s.enter("Room_09_02");
  const std::string room = "Room_09_02";
  EXPECT_TRUE(s.shownIn(room, "Use_Hook"));
  EXPECT_FALSE(s.shownIn(room, "Use_Rope"));
  s.useOn(24, room, "Use_Hook");  // the rope where the hook goes
  EXPECT_EQ(s.status(24), ItemStatus::Belonging);
  s.tapIn(room, "Tap_Basket");
  EXPECT_EQ(s.roomSprite(room), "egret/swing_1");
  s.driver.Advance(1.0f);
  EXPECT_EQ(s.room(), room);
  EXPECT_EQ(s.roomSprite(room), "egret/room_09_02");
  s.hold({23});
  s.useOn(23, room, "Use_Hook");
  s.driver.Advance(0.8f);
  EXPECT_EQ(s.room(), room);
  EXPECT_EQ(s.roomSprite(room), "egret/room_09_02_hooked");
  EXPECT_FALSE(s.shownIn(room, "Use_Hook"));
  EXPECT_TRUE(s.shownIn(room, "Use_Rope"));
  s.useOn(5, room, "Use_Rope");  // the torch is not the rope
  s.driver.Advance(1.0f);
  EXPECT_EQ(s.room(), room);
  s.useOn(24, room, "Use_Rope");
  s.driver.Advance(1.6f);
  EXPECT_EQ(s.room(), "Room_09");
  EXPECT_EQ(s.roomSprite("Room_09"), "egret/room_09_down");
  EXPECT_TRUE(s.shownIn("Room_09", "Zoom_Basket"));
  EXPECT_FALSE(s.shownIn("Room_09", "Zoom_Pulley"));
}

// ---- the two endless loops ------------------------------------------------------------

struct LoopCase {
  const char* name;
  const char* room;
  float frameSeconds;
  // From the room's showing: its default picture gives way to the first
  // frame at once; one round and the start of the next.
  std::vector<std::string> frames;
};

const LoopCase kLoops[] = {
    {"InchwormOnTheSill", "Room_07_02", 0.6f,
     {"egret/room_07_02_1", "egret/room_07_02_2", "egret/room_07_02_3", "egret/room_07_02_0", "egret/room_07_02_1"}},
    {"LampInTheCellar", "Room_03_lit", 0.5f,
     {"egret/room_03_lit_2", "egret/room_03_lit_1", "egret/room_03_lit_3", "egret/room_03_lit_1", "egret/room_03_lit_2"}},
};

class EgretLoops : public ::testing::TestWithParam<LoopCase> {};

TEST_P(EgretLoops, LoopWithoutSoundsOrBlockingAndRestartWhenShownAgain) {
  const LoopCase& c = GetParam();
  Session s;
  s.clear({11});
  s.enter(c.room);
  s.clearSounds();
  std::vector<std::string> seen = s.framesOf(c.room, c.frameSeconds * 4 + 0.1f);
  EXPECT_EQ(seen, c.frames);
  EXPECT_TRUE(s.sounds().empty());
  EXPECT_TRUE(s.visible(kCommonUI));
  // Left on another frame and shown again: from the first frame.
  s.driver.Advance(c.frameSeconds);
  ASSERT_EQ(s.roomSprite(c.room), c.frames[1]);
  s.enter("Room_07");
  s.enter(c.room);
  EXPECT_EQ(s.roomSprite(c.room), c.frames[0]);
  EXPECT_EQ(s.framesOf(c.room, c.frameSeconds + 0.1f), (std::vector<std::string>{c.frames[0], c.frames[1]}));
}

INSTANTIATE_TEST_SUITE_P(Table, EgretLoops, ::testing::ValuesIn(kLoops),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
