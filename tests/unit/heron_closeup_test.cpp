// The Heron item close-up: the paper opened and rubbed clean, the ladder's
// knot looked at and cut, the match struck.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stage_session.h"

using namespace stage_test;

namespace {

const std::string kPanel = kDialog + "/Panel/";

void OpenCloseUp(StageSession& s, int number) {
  s.select(number);
  s.select(number);  // the second tap on a selected slot opens its close-up
  ASSERT_TRUE(s.visible(kDialog));
}

TEST(HeronPaper, OpensThenShowsItsOwnButton) {
  StageSession s("scenes/heron.yaml");
  s.hold({11});
  OpenCloseUp(s, 11);
  EXPECT_TRUE(s.visible(kPanel + "OpenPaper"));
  EXPECT_FALSE(s.visible(kPanel + "RubPaper"));
  s.clearSounds();
  s.tap(kPanel + "OpenPaper");
  EXPECT_TRUE((s.plays("item") > 0));
  EXPECT_EQ(s.status(11), ItemStatus::Used);
  EXPECT_EQ(s.status(12), ItemStatus::Belonging);
  EXPECT_EQ(s.sprite(kPanel + "Picture"), "heron/item_sootypaper_closeup");
  EXPECT_TRUE(s.visible(kPanel + "RubPaper"));
  EXPECT_FALSE(s.visible(kPanel + "OpenPaper"));
}

// Only the eraser, selected beside the open paper, rubs it clean; anything
// else does nothing and plays nothing.
struct RubCase {
  const char* name;
  int selected;  // 0: none
  bool rubs;
};

const RubCase kRub[] = {{"NothingSelected", 0, false}, {"SickleSelected", 15, false}, {"EraserSelected", 10, true}};

class HeronRubPaper : public ::testing::TestWithParam<RubCase> {};

TEST_P(HeronRubPaper, OnlyWithTheEraser) {
  const RubCase& c = GetParam();
  StageSession s("scenes/heron.yaml");
  s.hold({12, 10, 15});
  OpenCloseUp(s, 12);
  if (c.selected) s.select(c.selected);
  s.clearSounds();
  s.tap(kPanel + "RubPaper");
  EXPECT_EQ((s.plays("item") > 0), c.rubs);
  EXPECT_EQ(s.sounds().empty(), !c.rubs);
  EXPECT_EQ(s.status(13), c.rubs ? ItemStatus::Belonging : ItemStatus::None);
  EXPECT_EQ(s.status(12), c.rubs ? ItemStatus::Used : ItemStatus::Belonging);
  EXPECT_EQ(s.status(10), c.rubs ? ItemStatus::Used : ItemStatus::Belonging);
  EXPECT_EQ(s.sprite(kPanel + "Picture"), c.rubs ? "heron/item_drawing_closeup" : "heron/item_sootypaper_closeup");
}

INSTANTIATE_TEST_SUITE_P(Table, HeronRubPaper, ::testing::ValuesIn(kRub),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HeronLadder, TheKnotIsOnlyAPictureAndTheSickleCutsIt) {
  StageSession s("scenes/heron.yaml");
  s.hold({16, 15});
  OpenCloseUp(s, 16);
  EXPECT_TRUE(s.visible(kPanel + "LookKnot"));
  s.tap(kPanel + "LookKnot");
  // The detail view changes the picture only: the bound ladder is still held.
  EXPECT_EQ(s.sprite(kPanel + "Picture"), "heron/item_ladderknot_closeup");
  EXPECT_TRUE(s.visible(kPanel + "CutKnot"));
  EXPECT_EQ(s.status(16), ItemStatus::Belonging);
  EXPECT_EQ(s.status(27), ItemStatus::None);
  // Without the sickle: "item", back to the ladder.
  s.clearSounds();
  s.tap(kPanel + "CutKnot");
  EXPECT_TRUE((s.plays("item") > 0));
  EXPECT_EQ(s.sprite(kPanel + "Picture"), "heron/item_boundladder_closeup");
  EXPECT_TRUE(s.visible(kPanel + "LookKnot"));
  EXPECT_EQ(s.status(16), ItemStatus::Belonging);
  // With it: "sickle", the cut frames with the UI blocked, then the ladder.
  s.tap(kPanel + "LookKnot");
  s.select(15);
  s.clearSounds();
  s.tap(kPanel + "CutKnot");
  EXPECT_TRUE((s.plays("sickle") > 0));
  EXPECT_EQ(s.status(17), ItemStatus::Belonging);
  EXPECT_EQ(s.status(16), ItemStatus::Used);
  EXPECT_EQ(s.status(15), ItemStatus::Used);
  EXPECT_EQ(s.sprite(kPanel + "Picture"), "heron/cut_1");
  s.driver.Advance(1.1f);
  EXPECT_TRUE(s.visible(kDialog));
  EXPECT_EQ(s.sprite(kPanel + "Picture"), "heron/item_ladder_closeup");
  for (const char* b : {"OpenPaper", "RubPaper", "LookKnot", "CutKnot", "StrikeMatch"})
    EXPECT_FALSE(s.visible(kPanel + b)) << b;
}

// The tool is used up before the new item is added, so the new item takes
// the earliest slot either of them leaves.
struct SlotCase {
  const char* name;
  std::vector<int> held;  // in slot order
  int tool, from, to;
  int slot;  // where `to` lands
};

const SlotCase kSlots[] = {
    {"EraserBeforePaper", {10, 12}, 10, 12, 13, 0},
    {"PaperBeforeEraser", {12, 10}, 10, 12, 13, 0},
    {"EraserAfterAFish", {2, 10, 12}, 10, 12, 13, 1},
    {"SickleBeforeLadder", {15, 16}, 15, 16, 17, 0},
    {"LadderBeforeSickle", {16, 15}, 15, 16, 17, 0},
};

class HeronSlots : public ::testing::TestWithParam<SlotCase> {};

TEST_P(HeronSlots, TheNewItemTakesTheEarliestSlotFreed) {
  const SlotCase& c = GetParam();
  StageSession s("scenes/heron.yaml");
  for (int n : c.held) s.items().AddItem(Item(n));
  OpenCloseUp(s, c.from);
  const bool ladder = c.from == 16;
  if (ladder) s.tap(kPanel + "LookKnot");
  s.select(c.tool);
  s.tap(kPanel + (ladder ? "CutKnot" : "RubPaper"));
  s.driver.Advance(1.1f);
  EXPECT_EQ(s.slotOf(c.to), c.slot);
  EXPECT_EQ(s.slotOf(c.tool), -1);
  EXPECT_EQ(s.slotOf(c.from), -1);
}

INSTANTIATE_TEST_SUITE_P(Table, HeronSlots, ::testing::ValuesIn(kSlots),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HeronMatch, StrikesWithNothingSelectedAndNoSoundOfItsOwn) {
  StageSession s("scenes/heron.yaml");
  s.hold({20});
  OpenCloseUp(s, 20);
  s.clearSounds();
  s.tap(kPanel + "StrikeMatch");
  EXPECT_EQ(s.sounds(), std::vector<std::string>{"match"});  // the first frame's
  EXPECT_EQ(s.status(21), ItemStatus::Belonging);
  EXPECT_EQ(s.status(20), ItemStatus::Used);
  s.driver.Advance(0.8f);
  EXPECT_EQ(s.sprite(kPanel + "Picture"), "heron/item_litmatch_closeup");
}

}  // namespace
