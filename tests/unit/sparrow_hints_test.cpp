// The Sparrow hint selector against the stage played in its natural order,
// and the lantern count with the frames it adds to a lamp push.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/stages/sparrow/sparrow_original_manager.h"
#include "sparrow_test_support.h"

using namespace sparrow;

namespace {

using Event = stage_test::PlayEvent;

// The walk through of the design note, as state changes.
const std::vector<Event> kPlay = {
    {Event::Got, 2},   {Event::Used, 2},  {Event::Got, 5},   {Event::Got, 3},   {Event::Got, 6},   {Event::Used, 6},
    {Event::Got, 7},   {Event::Used, 7},  {Event::Got, 1},   {Event::Used, 1},  {Event::Got, 8},   {Event::Got, 9},
    {Event::Used, 8},  {Event::Used, 9},  {Event::Got, 4},   {Event::Used, 5},  {Event::Used, 4},  {Event::Used, 3},
    {Event::Clear, 14}, {Event::Got, 10}, {Event::Used, 10}, {Event::Clear, 20}, {Event::Got, 11}, {Event::Got, 26},
    {Event::Used, 11}, {Event::Used, 26}, {Event::Clear, 21}, {Event::Got, 12}, {Event::Used, 12}, {Event::Clear, 16},
    {Event::Got, 13},  {Event::Got, 17},  {Event::Used, 17}, {Event::Got, 14},  {Event::Got, 15},  {Event::Used, 13},
    {Event::Used, 14}, {Event::Used, 15}, {Event::Got, 18},  {Event::Used, 18}, {Event::Got, 19},  {Event::Clear, 17},
    {Event::Got, 16},  {Event::Used, 16}, {Event::Clear, 8}, {Event::Used, 19}, {Event::Clear, 26}, {Event::Clear, 18},
    {Event::Clear, 9}, {Event::Got, 20},  {Event::Used, 20}, {Event::Clear, 25}, {Event::Clear, 10}, {Event::Got, 21},
    {Event::Used, 21}, {Event::Got, 22},  {Event::Got, 23},  {Event::Used, 22}, {Event::Used, 23}, {Event::Got, 25},
    {Event::Used, 25}, {Event::Got, 24},  {Event::Used, 24}, {Event::Clear, 30},
};

int IndexOf(Event::Kind kind, int number) { return stage_test::IndexOf(kPlay, kind, number); }

struct HintCase {
  const char* name;
  int doneThrough;           // events 0..doneThrough are done; -1: a new game
  std::vector<int> alsoGot;  // items got out of the natural order
  std::vector<int> expected;
};

const HintCase kCases[] = {
    {"NewGame", -1, {}, {101}},
    {"PoleGotPersimmonNot", IndexOf(Event::Got, 2), {}, {102, 103}},
    {"PampasCutNotGiven", IndexOf(Event::Got, 1), {}, {112}},
    {"StoveLitCupboardNotOpened", IndexOf(Event::Clear, 20), {}, {121}},
    // The same hint again at the cupboard's drawer, now with its answer.
    {"DumplingsGivenDollNotFound", IndexOf(Event::Clear, 16), {}, {121, 125}},
    // Two dolls in their niches are not enough.
    {"TwoDollsInTheirNiches", IndexOf(Event::Used, 14), {}, {131}},
    {"CandleHeldNotUsed", IndexOf(Event::Clear, 8), {}, {138}},
    // The last lantern's answer has an id of its own, not the flower step's.
    {"TwoLanternsLit", IndexOf(Event::Clear, 25), {}, {143, 154}},
    // The opened bottle is asked for before the moon glass.
    {"MoonGlassWithoutOpenedBottle", IndexOf(Event::Got, 23), {24}, {149}},
    {"MoonGlassNotGiven", IndexOf(Event::Got, 24), {}, {151}},
    {"MoonGlassGiven", IndexOf(Event::Used, 24), {}, {152, 153}},
    {"Cleared", static_cast<int>(kPlay.size()) - 1, {}, {152, 153}},
};

class SparrowHints : public ::testing::TestWithParam<HintCase> {};

TEST_P(SparrowHints, FollowTheNaturalOrder) {
  const HintCase& c = GetParam();
  Session s;
  s.replay(kPlay, c.doneThrough);
  for (int n : c.alsoGot) s.data().SaveItemStatus(Item(n), ItemStatus::Belonging);
  game::SparrowOriginalManager* original = game::SparrowOriginalManager::Find();
  ASSERT_NE(original, nullptr);
  EXPECT_EQ(original->showHintMessage(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Table, SparrowHints, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the lantern count and its frames --------------------------------------

struct LampCase {
  const char* name;
  std::vector<int> lit;            // lantern flags clear
  std::vector<std::string> start;  // the room's start frames
  int count;
  std::vector<std::string> frames;  // the list GetAnimeLamp builds
};

const LampCase kLamps[] = {
    {"NoneLitNoStart", {}, {}, 0, {}},
    {"NoneLitStartOnly", {}, {"a", "b"}, 0, {"a", "b"}},
    {"OnlyTheSecondLit", {9}, {"a", "b"}, 1, {"a", "b", "sparrow/lanterns_0", "sparrow/lanterns_1_spark", "sparrow/lanterns_1"}},
    {"TwoLit", {8, 10}, {"a"}, 2, {"a", "sparrow/lanterns_1", "sparrow/lanterns_2_spark", "sparrow/lanterns_2"}},
    {"AllLitNoStart", {8, 9, 10}, {}, 3, {"sparrow/lanterns_2", "sparrow/lanterns_3_spark", "sparrow/lanterns_3"}},
};

class SparrowLamps : public ::testing::TestWithParam<LampCase> {};

TEST_P(SparrowLamps, CountAndFrames) {
  const LampCase& c = GetParam();
  Session s;
  for (int f : c.lit) s.data().SaveFlagStatus(Flag(f), LogicStatus::Clear);
  game::SparrowOriginalManager* lamps = game::SparrowOriginalManager::Find();
  ASSERT_NE(lamps, nullptr);
  EXPECT_EQ(lamps->GetLampCount(), c.count);
  game::AnimeParameterList start;
  for (const std::string& p : c.start) start.Add({eng::Sprite{p}, "", 0.2f});
  std::vector<std::string> got;
  for (const game::AnimeParameter& f : lamps->GetAnimeLamp(start)) got.push_back(f.AnimeSprite.path);
  EXPECT_EQ(got, c.frames);
  EXPECT_EQ(start.Count(), static_cast<int>(c.start.size()));  // the room's own list is left as it was
}

INSTANTIATE_TEST_SUITE_P(Table, SparrowLamps, ::testing::ValuesIn(kLamps),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
