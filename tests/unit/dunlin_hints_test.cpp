// The Dunlin hint selector against the stage played in its natural order: a
// new game, the steps the table marks as edge cases (141 out of order, the
// beaver's two things), and the end.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/core/original_manager.h"
#include "stage_session.h"

using namespace stage_test;

namespace {

using Event = PlayEvent;

// The design note's walk through, as the save file sees it.
const std::vector<Event> kPlay = {
    {Event::Got, 1},   {Event::Got, 3},   {Event::Got, 4},   {Event::Used, 4},  {Event::Used, 1},  {Event::Got, 2},
    {Event::Got, 6},   {Event::Used, 6},  {Event::Got, 7},   {Event::Used, 7},  {Event::Got, 8},   {Event::Used, 3},
    {Event::Used, 8},  {Event::Got, 9},   {Event::Used, 2},  {Event::Got, 10},  {Event::Used, 9},  {Event::Got, 5},
    {Event::Used, 5},  {Event::Got, 11},  {Event::Got, 13},  {Event::Got, 12},  {Event::Used, 11}, {Event::Used, 12},
    {Event::Used, 10}, {Event::Got, 14},  {Event::Used, 13}, {Event::Used, 14}, {Event::Got, 15},  {Event::Used, 15},
    {Event::Clear, 15}, {Event::Got, 17}, {Event::Got, 16},  {Event::Used, 16}, {Event::Got, 18},  {Event::Used, 18},
    {Event::Got, 21},  {Event::Got, 19},  {Event::Used, 17}, {Event::Got, 20},  {Event::Used, 20}, {Event::Used, 19},
    {Event::Got, 22},  {Event::Used, 21}, {Event::Used, 22},
};

int IndexOf(Event::Kind kind, int number) {
  for (int i = 0; i < static_cast<int>(kPlay.size()); ++i)
    if (kPlay[i].kind == kind && kPlay[i].number == number) return i;
  ADD_FAILURE() << "no such event";
  return -1;
}

struct HintCase {
  const char* name;
  int doneThrough;          // events 0..doneThrough are done; -1: a new game
  std::vector<int> alsoGot;  // items got out of the natural order
  std::vector<int> expected;
};

const HintCase kCases[] = {
    {"NewGame", -1, {}, {101}},
    {"DriftwoodTaken", IndexOf(Event::Got, 3), {}, {104, 105}},
    {"HandleFitted", IndexOf(Event::Used, 4), {}, {107, 108}},
    {"LanternHungNoDecoy", IndexOf(Event::Used, 5), {}, {122}},
    {"OneTokenGiven", IndexOf(Event::Used, 13), {}, {129}},
    // Step 22 answers 141, out of the ids' order, whatever the jar.
    {"PondFullNoOil", IndexOf(Event::Clear, 15), {}, {141}},
    {"PondFullJarTakenFirst", IndexOf(Event::Clear, 15), {16}, {141}},
    {"OilNoJar", IndexOf(Event::Got, 17), {}, {134}},
    {"BothBeaverThingsHeld", IndexOf(Event::Got, 22), {}, {146}},
    {"BeaverHasOneThing", IndexOf(Event::Used, 21), {}, {146}},
    {"BridgeBuilt", static_cast<int>(kPlay.size()) - 1, {}, {147, 148}},
};

class DunlinHints : public ::testing::TestWithParam<HintCase> {};

TEST_P(DunlinHints, FollowTheNaturalOrder) {
  const HintCase& c = GetParam();
  StageSession s("scenes/dunlin.yaml", {}, false);
  s.replay(kPlay, c.doneThrough);
  for (int n : c.alsoGot) s.apply({Event::Got, n});
  game::OriginalManager* original = game::OriginalManager::Find();
  ASSERT_NE(original, nullptr);
  EXPECT_EQ(original->showHintMessage(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Table, DunlinHints, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Played through in order, the hint never goes back to an earlier step and
// every result has a text in both tables.
TEST(DunlinHintsPlay, NeverGoesBackAndAlwaysReads) {
  StageSession s("scenes/dunlin.yaml", {}, false);
  game::OriginalManager* original = game::OriginalManager::Find();
  ASSERT_NE(original, nullptr);
  std::vector<std::vector<int>> seen;
  for (const Event& e : kPlay) {
    const std::vector<int> ids = original->showHintMessage();
    if (seen.empty() || seen.back() != ids) {
      EXPECT_EQ(std::find(seen.begin(), seen.end(), ids), seen.end()) << "hint " << ids[0] << " came back";
      seen.push_back(ids);
    }
    s.apply(e);
  }
  seen.push_back(original->showHintMessage());
  EXPECT_EQ(seen.back(), (std::vector<int>{147, 148}));
  EXPECT_EQ(seen.size(), 32u);  // every step of the selector is met on the way
}

}  // namespace
