// The Lark hint selector against the stage played in its natural order: at
// a new game, at the steps whose ids are out of order or shared, and after
// the clear with and without the song latch.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "game/core/original_manager.h"
#include "lark_test_support.h"

using namespace lark;

namespace {

// One thing a player does, as the save file sees it.
struct Event {
  enum Kind { Got, Used, Clear } kind;
  int number;
};

// The walkthrough of the design note, as state changes.
const std::vector<Event> kPlay = {
    {Event::Got, 1},  {Event::Got, 3},   {Event::Used, 1},  {Event::Got, 24},  {Event::Used, 24}, {Event::Got, 2},
    {Event::Used, 2}, {Event::Got, 7},   {Event::Used, 7},  {Event::Got, 6},   {Event::Used, 6},  {Event::Got, 10},
    {Event::Got, 8},  {Event::Used, 8},  {Event::Got, 9},   {Event::Used, 9},  {Event::Got, 12},  {Event::Used, 12},
    {Event::Got, 5},  {Event::Got, 11},  {Event::Used, 11}, {Event::Used, 10}, {Event::Got, 4},   {Event::Used, 4},
    {Event::Used, 3}, {Event::Used, 5},  {Event::Clear, 13}, {Event::Got, 13}, {Event::Used, 13}, {Event::Got, 14},
    {Event::Used, 14}, {Event::Got, 18}, {Event::Used, 18}, {Event::Got, 19},  {Event::Used, 19}, {Event::Got, 15},
    {Event::Used, 15}, {Event::Got, 16}, {Event::Got, 21},  {Event::Used, 21}, {Event::Got, 22},  {Event::Used, 22},
    {Event::Used, 16}, {Event::Got, 17}, {Event::Used, 17}, {Event::Got, 20},  {Event::Used, 20}, {Event::Got, 23},
    {Event::Used, 23}, {Event::Got, 25}, {Event::Used, 25}, {Event::Clear, 20},
};

// Index in kPlay of an event (the state after it is "done up to here").
int IndexOf(Event::Kind kind, int number) {
  for (int i = 0; i < static_cast<int>(kPlay.size()); ++i)
    if (kPlay[i].kind == kind && kPlay[i].number == number) return i;
  return -1;
}

struct HintCase {
  const char* name;
  int doneThrough;  // events 0..doneThrough are done; -1: a new game
  std::vector<int> alsoGot;  // items got out of the natural order
  std::vector<int> expected;
  std::vector<int> alsoUsed = {};  // items used out of the natural order
};

const HintCase kCases[] = {
    {"NewGame", -1, {}, {101, 102}},
    {"FoldedLadderNotUnfolded", IndexOf(Event::Got, 24), {}, {152}},
    {"LadderUnfolded", IndexOf(Event::Got, 2), {}, {106}},
    {"KitchenOpenNoYogurt", IndexOf(Event::Used, 13), {}, {133}},
    {"HayEatenNoPizza", IndexOf(Event::Used, 15), {}, {133}},
    // The tin lark's two cells: one alone does not pass the step.
    {"OnlyTheFirstCellIn", IndexOf(Event::Got, 11), {}, {125}, {10}},
    {"OnlyTheSecondCellIn", IndexOf(Event::Used, 11), {}, {125}},
    {"PizzaNoMatches", IndexOf(Event::Got, 16), {}, {133, 141}},
    // A player who took the pizza with the yogurt skips straight on.
    {"PizzaTakenEarly", IndexOf(Event::Used, 15), {16}, {133, 141}},
    {"BellUsedLoftClosed", IndexOf(Event::Used, 20), {}, {147, 148}},
    {"ClearedLatchShut", IndexOf(Event::Got, 25), {}, {153, 154}},
    {"ClearedKeyInDoorLatchShut", IndexOf(Event::Used, 25), {}, {153, 154}},
    {"LatchOpen", static_cast<int>(kPlay.size()) - 1, {}, {155}},
};

class LarkHints : public ::testing::TestWithParam<HintCase> {};

TEST_P(LarkHints, FollowTheNaturalOrder) {
  const HintCase& c = GetParam();
  Session s({}, false);
  game::DataManager& data = s.data();
  for (int i = 0; i <= c.doneThrough; ++i) {
    const Event& e = kPlay[i];
    if (e.kind == Event::Clear)
      data.SaveFlagStatus(Flag(e.number), LogicStatus::Clear);
    else
      data.SaveItemStatus(Item(e.number), e.kind == Event::Got ? ItemStatus::Belonging : ItemStatus::Used);
  }
  for (int n : c.alsoGot) data.SaveItemStatus(Item(n), ItemStatus::Belonging);
  for (int n : c.alsoUsed) data.SaveItemStatus(Item(n), ItemStatus::Used);
  game::OriginalManager* original = game::OriginalManager::Find();
  ASSERT_NE(original, nullptr);
  EXPECT_EQ(original->showHintMessage(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Table, LarkHints, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Step 36 asks only whether the bell was used: a save that has it used but
// never got (an interrupted gift) still goes on to the loft.
TEST(LarkHintsEdge, BellUsedWithoutGotPassesStep36) {
  Session s({}, false);
  for (int i = 0; i <= IndexOf(Event::Used, 17); ++i) {
    const Event& e = kPlay[i];
    if (e.kind == Event::Clear)
      s.data().SaveFlagStatus(Flag(e.number), LogicStatus::Clear);
    else
      s.data().SaveItemStatus(Item(e.number), e.kind == Event::Got ? ItemStatus::Belonging : ItemStatus::Used);
  }
  EXPECT_EQ(game::OriginalManager::Find()->showHintMessage(), (std::vector<int>{146}));
  s.data().SaveItemStatus(Item(20), ItemStatus::Used);
  EXPECT_EQ(game::OriginalManager::Find()->showHintMessage(), (std::vector<int>{147, 148}));
}

// A hint names a place by what the player sees there. These names were once
// in the tables and sent players wrong: the window beside the coat is not a
// kitchen's, the workbench and the cabinet stand beside the cellar door, not
// in the cellar, and the small key's tag has no lark drawn on it.
struct MisleadingName {
  const char* language;
  const char* text;
};

const MisleadingName kMisleading[] = {
    {"English", "kitchen window"}, {"English", "cellar wall"}, {"English", "lark on its tag"},
    {"Japanese", "台所の窓"},      {"Japanese", "地下室の壁"},  {"Japanese", "札にはヒバリ"},
};

TEST(LarkHintTexts, NameNoPlaceThePlayerNeverSees) {
  for (const MisleadingName& m : kMisleading) {
    std::ifstream in(eng::SourceRoot() / "assets/LocalizeText/Lark" / (std::string(m.language) + ".txt"));
    ASSERT_TRUE(in) << m.language;
    int hints = 0;
    for (std::string line; std::getline(in, line);) {
      const int id = std::atoi(line.c_str());
      if (id < 101 || id > 155) continue;
      ++hints;
      EXPECT_EQ(line.find(m.text), std::string::npos) << m.language << " " << line;
    }
    EXPECT_NE(hints, 0) << m.language << ": no hint lines read";
  }
}

}  // namespace
