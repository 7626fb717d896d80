// Sparrow's own room behaviours on the real scene: the opening, the lamp
// pushes and the terrace door, the picture board, the sand timer, the dolls,
// the tea doll, the tea cups, the alcove's stands and the gate's lock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/node.h"
#include "game/core/save_store_manager.h"
#include "game/stages/sparrow/sparrow_04_03_manager.h"
#include "sparrow_test_support.h"

using namespace sparrow;

namespace {

using Frames = std::vector<std::string>;

// Reads the stage's mark from the collection file, which is separate from the stage's own flag 30.
// The gate tests depend on the gap between the two: flag 30 can be clear while this is still
// false.
bool ClearedInCollection() { return game::SaveStoreManager::Load<bool>("Sparrow", game::COLLECTION_FILE, false); }

// ---- the opening ------------------------------------------------------------

TEST(SparrowOpening, PlaysOnceWithItsCaptionAndNeverAgain) {
  // Passing true leaves flag 1 unset, so the start button leads into the opening. The default
  // session clears flag 1 before that tap and skips it.
  Session s(true);
  const std::string room = "Room_01_01";
  EXPECT_EQ(s.room(), room);
  EXPECT_EQ(s.roomSprite(room), "sparrow/op_1");
  EXPECT_TRUE(s.shownIn(room, "Caption"));
  EXPECT_FALSE(s.shownIn(room, "Balloon_1"));
  EXPECT_FALSE(s.visible(kCommonUI));
  s.driver.Advance(5.0f);  // one picture short of the end
  EXPECT_FALSE(s.isClear(1));
  // Flag 1 turns clear somewhere between 5.0 and 5.8 seconds, with the last picture and not with
  // the first. That is what lets an interrupted opening play again.
  s.driver.Advance(0.8f);
  EXPECT_TRUE(s.isClear(1));
  EXPECT_EQ(s.roomSprite(room), "sparrow/room_01_01");
  EXPECT_FALSE(s.shownIn(room, "Caption"));
  EXPECT_TRUE(s.shownIn(room, "Balloon_1"));
  // Leaves and comes back with flag 1 now clear: the room must go straight to its resting picture,
  // and the common UI must stay up because no animation runs.
  s.enter("Room_01");
  s.enter(room);
  EXPECT_EQ(s.roomSprite(room), "sparrow/room_01_01");
  EXPECT_TRUE(s.visible(kCommonUI));
}

// The counterpart of the test above: leaving after 2 seconds must not save flag 1, and the next
// visit starts from op_1 again and not from the picture it stopped at.
TEST(SparrowOpening, CutShortPlaysAgain) {
  Session s(true);
  s.driver.Advance(2.0f);
  s.enter("Room_01");  // hidden mid-way: its pictures stop
  EXPECT_FALSE(s.isClear(1));
  s.enter("Room_01_01");
  EXPECT_EQ(s.roomSprite("Room_01_01"), "sparrow/op_1");
  EXPECT_TRUE(s.shownIn("Room_01_01", "Caption"));
}

// Suzu's wishes come one at a time; a gift out of turn does nothing.
TEST(SparrowSuzu, WishesInTurnAndTheCandleForTheBellflower) {
  Session s;
  const std::string room = "Room_01_01";
  s.hold({12, 1});
  s.enter(room);
  s.select(12);
  // Cleared after the selection, since the tap on the slot could leave a sound of its own in the
  // history and spoil the check for silence.
  s.clearSounds();
  s.tapIn(room, "Give_1");  // the dumplings while she asks for pampas
  EXPECT_TRUE(s.sounds().empty());
  EXPECT_EQ(s.status(12), ItemStatus::Belonging);
  s.select(1);
  s.tapIn(room, "Give_1");
  EXPECT_FALSE(s.shownIn(room, "Balloon_1"));
  s.driver.Advance(0.7f);
  EXPECT_EQ(s.roomSprite(room), "sparrow/room_01_01_b");
  EXPECT_TRUE(s.shownIn(room, "Balloon_2"));
  // Skips the second wish by writing item 12 as used straight into the saved data. The room is
  // then entered again so that it draws itself from that data before Give_3 is tapped.
  s.used({12});
  s.hold({18});
  s.enter(room);
  s.select(18);
  s.tapIn(room, "Give_3");
  // Checked before the clock moves: the candle is handed over by the tap itself, while Balloon_4
  // is looked for only after the animation.
  EXPECT_EQ(s.status(19), ItemStatus::Belonging);  // her candle
  s.driver.Advance(0.7f);
  EXPECT_TRUE(s.shownIn(room, "Balloon_4"));
}

// ---- the lamp pushes and the terrace door --------------------------------------

struct PushCase {
  const char* name;
  const char* room;
  // Saved before the room is entered, to bring its cord within reach without playing the steps
  // that lead there.
  std::vector<int> used;  // items already used
  std::vector<int> clear;  // flags already clear (other lanterns among them)
  // The lantern flag this cord sets. It must not be listed in clear as well, or the count before
  // the push would be one too high.
  int lampFlag;
  Frames frames;  // the pictures from the tap to the redraw
};

// The lantern pictures follow the number lit, not which lantern it is. In StoneLanternSecond flag
// 10 is a lantern and 18 is not, so one is lit before the push: the frames run lanterns_1,
// lanterns_2_spark, lanterns_2. In TeaDollThird flags 8 and 9 make two, so they start at
// lanterns_2.
const PushCase kPushes[] = {
    {"ShrineFirst", "Room_03_02", {16}, {}, 8,
     {"sparrow/cord_03_1", "sparrow/cord_03_2", "sparrow/lanterns_0", "sparrow/lanterns_1_spark", "sparrow/lanterns_1",
      "sparrow/room_03_02_pulled"}},
    {"StoneLanternSecond", "Room_09_03_01", {}, {18, 10}, 9,
     {"sparrow/cord_09_1", "sparrow/cord_09_2", "sparrow/lanterns_1", "sparrow/lanterns_2_spark", "sparrow/lanterns_2",
      "sparrow/room_09_03_01_lit"}},
    {"TeaDollThird", "Room_07_02", {13, 14, 15, 20}, {25, 8, 9}, 10,
     {"sparrow/cord_07_1", "sparrow/cord_07_2", "sparrow/lanterns_2", "sparrow/lanterns_3_spark", "sparrow/lanterns_3",
      "sparrow/room_07_02_pulled"}},
};

class SparrowLampPush : public ::testing::TestWithParam<PushCase> {};

// Lays out the saved state, pulls the cord once and compares every picture change with the table,
// then looks at the terrace door from its own room.
TEST_P(SparrowLampPush, StartFramesThenTheLanternsThenTheRedraw) {
  const PushCase& c = GetParam();
  Session s;
  for (int i : c.used) s.used({i});
  for (int f : c.clear) s.clear({f});
  s.enter(c.room);
  ASSERT_TRUE(s.shownIn(c.room, "Pull_Cord"));
  s.clearSounds();
  s.tapIn(c.room, "Pull_Cord");
  EXPECT_TRUE(s.isClear(c.lampFlag));  // saved before the frames play
  EXPECT_TRUE(s.played("chime"));
  // framesOf starts with the picture already up after the tap and adds one only when it changes,
  // so two equal frames in a row would count as one. It also runs the clock for 2 seconds, which
  // means the cord check below sees the room after its redraw.
  EXPECT_EQ(s.framesOf(c.room, 2.0f), c.frames);
  EXPECT_FALSE(s.shownIn(c.room, "Pull_Cord"));
  s.enter("Room_08_01");
  // The door needs flags 8, 9 and 10 together. The first case ends with 8 alone and the second
  // with 9 and 10; only TeaDollThird ends with all three.
  EXPECT_EQ(s.shownIn("Room_08_01", "Open_Door"), std::string(c.name) == "TeaDollThird");
}

// The name field becomes part of the test's name, so GoogleTest needs it unique within the table
// and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Table, SparrowLampPush, ::testing::ValuesIn(kPushes),
                         [](const auto& info) { return std::string(info.param.name); });

// Covers the step that the ShrineFirst case skips by starting with item 16 already used.
TEST(SparrowShrine, CordOnlyAfterTheKeyAndGoneAfterThePull) {
  Session s;
  const std::string room = "Room_03_02";
  s.hold({16});
  s.enter(room);
  EXPECT_FALSE(s.shownIn(room, "Pull_Cord"));
  s.select(16);
  s.tapIn(room, "Use_ShrineKey");
  EXPECT_EQ(s.roomSprite(room), "sparrow/room_03_02_open");
  EXPECT_TRUE(s.shownIn(room, "Pull_Cord"));
  EXPECT_FALSE(s.shownIn(room, "Use_ShrineKey"));
}

TEST(SparrowTerraceDoor, OpensOnceAllThreeAreLitAndLeadsOut) {
  Session s;
  // Sets the three lantern flags directly, so neither room has seen a push: both must work from
  // the saved flags alone.
  s.clear({8, 9, 10});
  s.enter("Room_08_02");
  EXPECT_EQ(s.roomSprite("Room_08_02"), "sparrow/lanterns_3");
  s.enter("Room_08_01");
  s.tapIn("Room_08_01", "Open_Door");
  s.driver.Advance(0.9f);
  EXPECT_EQ(s.room(), "Room_13");
}

// ---- the picture board: two pieces in either order -------------------------

class SparrowBoard : public ::testing::TestWithParam<std::vector<int>> {};

// Runs for {1, 2} and {2, 1}. With {2, 1}, item 9 goes in first through Use_Piece2 and gives
// room_03_03_2; item 8 then follows through Use_Piece1 and starts the glow.
TEST_P(SparrowBoard, FirstPieceAtOnceSecondWithTheClearFrames) {
  const std::vector<int> order = GetParam();  // 1: the left piece, 2: the right
  Session s;
  const std::string room = "Room_03_03";
  s.hold({8, 9});
  s.enter(room);
  EXPECT_EQ(s.roomSprite(room), "sparrow/room_03_03");
  s.select(order[0] == 1 ? 8 : 9);
  s.clearSounds();
  s.tapIn(room, order[0] == 1 ? "Use_Piece1" : "Use_Piece2");
  EXPECT_TRUE(s.played("input"));
  EXPECT_TRUE(s.visible(kCommonUI));  // no animation
  EXPECT_EQ(s.roomSprite(room), order[0] == 1 ? "sparrow/room_03_03_1" : "sparrow/room_03_03_2");
  EXPECT_FALSE(s.shownIn(room, "Get_Rabbit"));
  s.select(order[1] == 1 ? 8 : 9);
  s.tapIn(room, order[1] == 1 ? "Use_Piece1" : "Use_Piece2");
  // The second piece shows the glow at once, with no resting picture in between. The rabbit can be
  // taken only when the glow has ended.
  EXPECT_EQ(s.roomSprite(room), "sparrow/board_glow");
  s.driver.Advance(0.7f);
  EXPECT_EQ(s.roomSprite(room), "sparrow/room_03_03_on");
  EXPECT_TRUE(s.shownIn(room, "Get_Rabbit"));
  // The wall behind shows the finished picture from now on.
  s.enter("Sparrow_03_Back");
  EXPECT_FALSE(s.shownIn("Sparrow_03_Back", "Board"));
}

// The test name is taken from the first element only, so another order starting with the same
// piece would produce a duplicate name.
INSTANTIATE_TEST_SUITE_P(Orders, SparrowBoard, ::testing::Values(std::vector<int>{1, 2}, std::vector<int>{2, 1}),
                         [](const auto& info) { return info.param[0] == 1 ? "LeftFirst" : "RightFirst"; });

// ---- the sand timer ------------------------------------------------------------

TEST(SparrowTimer, SetThenTurnedOverAndBack) {
  Session s;
  const std::string room = "Room_04_03";
  s.clear({20, 23});  // the stove lit, the dough in
  s.hold({26});
  s.enter(room);
  EXPECT_FALSE(s.shownIn(room, "Flip_Timer"));
  s.select(26);
  s.tapIn(room, "Use_Timer");
  // Flag 4 holds which end of the timer is up. Setting the timer makes it clear, the first flip
  // takes that back and the second makes it clear again.
  EXPECT_TRUE(s.isClear(4));
  EXPECT_EQ(s.roomSprite(room), "sparrow/timer_cw_1");  // animeFlipBack
  s.driver.Advance(1.0f);
  EXPECT_TRUE(s.shownIn(room, "Flip_Timer"));
  // Zoom_Basket is a child of Flip_Timer, so it can be reached only while its parent is active.
  EXPECT_TRUE(s.shownIn(room, "Flip_Timer/Zoom_Basket"));
  s.tapIn(room, "Flip_Timer");
  EXPECT_EQ(s.roomSprite(room), "sparrow/timer_ccw_1");  // animeFlipFront
  // Read while the turn is still playing, which shows that the side is saved at the tap and not
  // when the animation ends.
  EXPECT_FALSE(s.isClear(4));
  s.driver.Advance(1.0f);
  s.tapIn(room, "Flip_Timer");
  EXPECT_EQ(s.roomSprite(room), "sparrow/timer_cw_1");
  EXPECT_TRUE(s.isClear(4));
  s.driver.Advance(1.0f);
  EXPECT_EQ(s.roomSprite(room), "sparrow/room_04_03_timer");  // alike at rest either end up
}

// An animation that ends at once redraws inside the tap: the side must be
// saved before it, so the redraw sees the side now up.
class FlipProbe : public game::Sparrow_04_03_Manager {
 public:
  // One entry for each redraw: whether flag 4 was clear at that moment.
  std::vector<bool> backUpAtRedraw;
  // Fills in the two item types by hand, because the probe sits on a bare node and not in the
  // scene's room.
  void Setup() {
    useParam1.ItemType = Item(11);
    useParam2.ItemType = Item(26);
  }
  // Calls the handler directly with a null argument, with no tap and no button involved.
  void flip() { Flip(nullptr); }
  void useSecond() { UseItem2(nullptr); }

 protected:
  void UpdateScreen() override {
    // The base redraw runs first, so the probe records the flag without replacing what the room
    // does.
    Sparrow_04_03_Manager::UpdateScreen();
    backUpAtRedraw.push_back(game::DataManager::Instance().IsClearFlag(Flag(4)));
  }
};

TEST(SparrowTimer, EmptyAnimationsRedrawOnTheNewSide) {
  Session s;
  s.used({11});
  s.hold({26});
  eng::Node* node = s.driver.GetEngine().CreateNode("Probe");
  node->AddComponent<eng::Image>();
  auto* probe = node->AddComponent<FlipProbe>();
  probe->Setup();
  // Drops redraws recorded while the component was being set up, leaving one entry for each of the
  // three calls below.
  probe->backUpAtRedraw.clear();
  s.select(26);
  probe->useSecond();
  probe->flip();
  probe->flip();
  // Set, flipped, flipped back: true, false, true. If the side were saved after the animation,
  // each redraw would see the previous side and the list would read false, true, false.
  EXPECT_EQ(probe->backUpAtRedraw, (std::vector<bool>{true, false, true}));
}

// ---- the doll niches ------------------------------------------------------------

TEST(SparrowNiches, EachDollItsOwnNicheTheThirdOpensTheCabinet) {
  Session s;
  const std::string room = "Room_07_01";
  s.hold({13, 14, 15});
  s.enter(room);
  s.select(13);
  s.clearSounds();
  s.tapIn(room, "Niche_2");  // the round doll's niche
  EXPECT_TRUE(s.sounds().empty());
  EXPECT_EQ(s.status(13), ItemStatus::Belonging);
  s.tapIn(room, "Niche_1");
  EXPECT_TRUE(s.played("input"));
  EXPECT_TRUE(s.shownIn(room, "NicheDoll_1"));
  EXPECT_FALSE(s.shownIn(room, "Niche_1"));
  // The dolls go in as 13, 15, 14, so the cabinet is opened from the middle niche: what counts is
  // that all three are filled, not that the third niche comes last.
  s.select(15);
  s.tapIn(room, "Niche_3");
  s.select(14);
  s.clearSounds();
  s.tapIn(room, "Niche_2");
  EXPECT_TRUE(s.played("correct"));
  // The last doll plays the solved sound in place of the usual one, not both.
  EXPECT_FALSE(s.played("input"));
  EXPECT_FALSE(s.shownIn(room, "NicheDoll_1"));  // the doors swing open over them
  // No tap follows here: the room change comes from the animation's end.
  s.driver.Advance(1.0f);
  EXPECT_EQ(s.room(), "Room_07_02");
  s.enter("Room_07");
  EXPECT_EQ(s.roomSprite("Room_07"), "sparrow/room_07_open");
  EXPECT_FALSE(s.shownIn("Room_07", "Zoom_Niches"));
}

// ---- the tea doll ----------------------------------------------------------------

TEST(SparrowTeaDoll, BowsWithoutTheCupServesWithIt) {
  Session s;
  const std::string room = "Room_07_02";
  s.used({13, 14, 15});
  s.hold({20});
  s.enter(room);
  // Item 20 is held but not yet on the tray, so this tap only makes the doll bow. Flag 25 stays
  // unset and the room returns to where it was, ready for another try.
  s.tapIn(room, "Tap_Doll");
  EXPECT_EQ(s.roomSprite(room), "sparrow/doll_bow");
  s.driver.Advance(0.9f);
  EXPECT_FALSE(s.isClear(25));
  EXPECT_EQ(s.roomSprite(room), "sparrow/room_07_02");
  EXPECT_TRUE(s.shownIn(room, "Tap_Doll"));
  EXPECT_FALSE(s.shownIn(room, "Pull_Cord"));
  s.select(20);
  s.tapIn(room, "Use_Tray");
  EXPECT_EQ(s.roomSprite(room), "sparrow/room_07_02_cup");
  EXPECT_FALSE(s.shownIn(room, "Use_Tray"));
  s.tapIn(room, "Tap_Doll");
  // Flag 25 is saved by the tap, before the walk plays; the cord appears only with the redraw
  // after it.
  EXPECT_TRUE(s.isClear(25));
  EXPECT_EQ(s.roomSprite(room), "sparrow/doll_walk_1");
  s.driver.Advance(1.0f);
  EXPECT_EQ(s.roomSprite(room), "sparrow/room_07_02_served");
  EXPECT_FALSE(s.shownIn(room, "Tap_Doll"));
  EXPECT_TRUE(s.shownIn(room, "Pull_Cord"));
}

// ---- the tea cups ----------------------------------------------------------------

TEST(SparrowCups, ATapShowsACupTheSameTapPutsItBack) {
  Session s;
  const std::string room = "Room_01_02";
  s.enter(room);
  // Going from Cup_2 to Cup_3 swaps the cup directly, with no need to put the first one back. Only
  // a second tap on the cup already shown returns to the tray.
  const std::vector<std::pair<std::string, std::string>> taps = {
      {"Cup_2", "sparrow/room_01_02_2"}, {"Cup_3", "sparrow/room_01_02_3"}, {"Cup_3", "sparrow/room_01_02"}};
  for (const auto& [cup, picture] : taps) {
    s.tapIn(room, cup);
    EXPECT_EQ(s.roomSprite(room), picture) << cup;
  }
  // Leaves a cup showing on purpose, so that the next visit proves the choice is not kept.
  s.tapIn(room, "Cup_4");
  s.enter("Room_01");
  s.enter(room);
  EXPECT_EQ(s.roomSprite(room), "sparrow/room_01_02");  // every visit starts on the tray
}

// ---- the alcove: what the stands show from the room -------------------------------

struct AlcoveCase {
  const char* name;
  std::vector<int> got, used, clear;
  // These flags hold the number of the item laid on the stand and not a plain clear mark: {11, 5}
  // means that item 5 lies on the left stand.
  std::vector<std::pair<int, int>> plates;  // (flag, item number)
  const char* sprite;
  std::vector<bool> platesShown;  // left, centre, right
  // Picks which of two zoom areas is active: Zoom_Stands when true, Zoom_StandsOpen when false.
  // They must never both show.
  bool zoomBefore;
};

// Once flag 14 is clear the plates stay hidden even with the right items saved, and the picture
// follows the items: _on with item 10 not yet taken, _off once it is held, _after once item 16 is
// used.
const AlcoveCase kAlcove[] = {
    {"Empty", {}, {}, {}, {}, "sparrow/room_03_front", {false, false, false}, true},
    {"TwoLaid", {}, {}, {}, {{11, 5}, {12, 4}}, "sparrow/room_03_front", {true, true, false}, true},
    {"AWrongThingIsNotShown", {}, {}, {}, {{13, 1}}, "sparrow/room_03_front", {false, false, false}, true},
    {"SolvedStrikerWaiting", {}, {}, {14}, {{11, 5}, {12, 4}, {13, 3}}, "sparrow/room_03_front_on", {false, false, false}, false},
    {"StrikerTakenKeyNotUsed", {10}, {}, {14}, {{11, 5}, {12, 4}, {13, 3}}, "sparrow/room_03_front_off", {false, false, false}, false},
    {"ShrineOpened", {10}, {16}, {14}, {{11, 5}, {12, 4}, {13, 3}}, "sparrow/room_03_front_after", {false, false, false}, false},
};

class SparrowAlcove : public ::testing::TestWithParam<AlcoveCase> {};

TEST_P(SparrowAlcove, PicturesAndPlates) {
  const AlcoveCase& c = GetParam();
  Session s;
  // Everything is written before the room is entered, as the entry is what draws the picture and
  // the plates from the saved state.
  for (int i : c.got) s.hold({i});
  for (int i : c.used) s.used({i});
  for (int f : c.clear) s.clear({f});
  for (auto [flag, item] : c.plates) s.data().SaveFlagStatus(Flag(flag), game::ToInt(Item(item)));
  const std::string room = "Sparrow_03_Front";
  s.enter(room);
  EXPECT_EQ(s.roomSprite(room), c.sprite);
  const char* plates[] = {"StandImage_L", "StandImage_C", "StandImage_R"};
  for (int i = 0; i < 3; ++i) EXPECT_EQ(s.shownIn(room, plates[i]), c.platesShown[i]) << plates[i];
  // The pictures are compared only for plates that should be visible; a hidden one may carry any
  // sprite.
  if (c.platesShown[0]) {
    EXPECT_EQ(s.sprite(kRooms + room + "/StandImage_L"), "sparrow/stand_persimmon");
  }
  if (c.platesShown[1]) {
    EXPECT_EQ(s.sprite(kRooms + room + "/StandImage_C"), "sparrow/stand_rabbit");
  }
  EXPECT_EQ(s.shownIn(room, "Zoom_Stands"), c.zoomBefore);
  EXPECT_EQ(s.shownIn(room, "Zoom_StandsOpen"), !c.zoomBefore);
}

INSTANTIATE_TEST_SUITE_P(Table, SparrowAlcove, ::testing::ValuesIn(kAlcove),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the gate's lock: the end --------------------------------------------------------

void SetLock(Session& s) {
  s.driver.Frames(1);  // the dials start (at 0) with their first frame
  // The taps are counted from 0, so 3, 4 and 1 give the right faces only on dials nobody has
  // touched since they started. Call this once, after the lock's room has been entered.
  const std::pair<const char*, int> dials[] = {{"Offering_1", 3}, {"Offering_2", 4}, {"Offering_3", 1}};
  for (auto [dial, taps] : dials)
    for (int i = 0; i < taps; ++i) s.tapIn("Room_13_01_01", std::string("LockInput/") + dial);
}

TEST(SparrowGate, EndingThenCorrectAgainTheMarkAndTheClearDialog) {
  Session s;
  const std::string room = "Room_13_01_01";
  // The gate also asks for item 24 to be used; the next test sets the same faces without it and is
  // refused.
  s.used({24});
  s.enter(room);
  SetLock(s);
  s.clearSounds();
  s.tapIn(room, "LockInput/Lock_Knob");
  // Flag 30 is saved at the knob's tap, but the collection mark waits for the end of the pictures:
  // still false after 3.9 seconds, true after 4.2.
  EXPECT_TRUE(s.isClear(30));
  EXPECT_FALSE(s.shownIn(room, "LockInput"));
  EXPECT_EQ(s.roomSprite(room), "sparrow/end_1");
  EXPECT_EQ(s.sounds(), (std::vector<std::string>{"correct"}));
  s.driver.Advance(3.9f);  // the last picture still showing
  EXPECT_FALSE(ClearedInCollection());
  EXPECT_FALSE(s.visible(kClearDialog));
  s.driver.Advance(0.3f);
  EXPECT_TRUE(ClearedInCollection());
  EXPECT_TRUE(s.visible(kClearDialog));
  // The exact list matters: one sound at the knob and a second with the clear dialog, nothing else
  // between.
  EXPECT_EQ(s.sounds(), (std::vector<std::string>{"correct", "correct"}));
  EXPECT_EQ(s.room(), room);  // no move
}

TEST(SparrowGate, TheRightFacesWithoutTheLastGiftAreWrong) {
  Session s;
  s.enter("Room_13_01_01");
  SetLock(s);
  s.clearSounds();
  s.tapIn("Room_13_01_01", "LockInput/Lock_Knob");
  EXPECT_TRUE(s.played("incorrect"));
  EXPECT_FALSE(s.isClear(30));
}

// The app closed during the ending: the gate is open but the stage not marked.
// The lock is still within reach, and opening it again finishes the stage.
TEST(SparrowGate, AnEndingCutShortIsFinishedByOpeningTheLockAgain) {
  Session s;
  s.used({24});
  // Recreates the state left by an interrupted ending: flag 30 clear, while the collection has no
  // mark.
  s.clear({30});
  s.enter("Room_13_01");
  EXPECT_EQ(s.roomSprite("Room_13_01"), "sparrow/room_13_01_open");
  ASSERT_TRUE(s.shownIn("Room_13_01", "Zoom_LockOpen"));
  s.tapIn("Room_13_01", "Zoom_LockOpen");
  EXPECT_EQ(s.room(), "Room_13_01_01");
  SetLock(s);
  s.tapIn("Room_13_01_01", "LockInput/Lock_Knob");
  // As long as the 3.9 and 0.3 seconds of the full ending together, so the mark is due by now.
  s.driver.Advance(4.2f);
  EXPECT_TRUE(ClearedInCollection());
}

}  // namespace
