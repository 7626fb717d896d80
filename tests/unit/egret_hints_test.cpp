// The Egret hint selector against the stage played in its natural order
// (the design note's walk through, as state changes).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "egret_test_support.h"
#include "game/stages/egret/egret_original_manager.h"

using namespace egret;

namespace {

using Event = stage_test::PlayEvent;

const std::vector<Event> kPlay = {
    {Event::Got, 1},   {Event::Used, 1},  {Event::Got, 2},    {Event::Got, 3},   {Event::Used, 3},  {Event::Got, 4},
    {Event::Used, 4},  {Event::Got, 5},   {Event::Got, 6},    {Event::Got, 7},   {Event::Used, 7},  {Event::Got, 8},
    {Event::Used, 6},  {Event::Used, 8},  {Event::Clear, 11}, {Event::Got, 9},   {Event::Used, 9},  {Event::Got, 13},
    {Event::Used, 13}, {Event::Got, 14},  {Event::Used, 2},   {Event::Used, 14}, {Event::Got, 15},  {Event::Used, 15},
    {Event::Got, 10},  {Event::Got, 16},  {Event::Used, 16},  {Event::Got, 17},  {Event::Got, 18},  {Event::Used, 18},
    {Event::Got, 11},  {Event::Used, 10}, {Event::Used, 11},  {Event::Clear, 16}, {Event::Got, 19}, {Event::Got, 20},
    {Event::Used, 20}, {Event::Used, 19}, {Event::Got, 12},   {Event::Used, 12}, {Event::Used, 5},  {Event::Got, 22},
    {Event::Used, 17}, {Event::Got, 27},  {Event::Used, 27},  {Event::Used, 22}, {Event::Got, 24},  {Event::Got, 23},
    {Event::Used, 23}, {Event::Used, 24}, {Event::Clear, 30}, {Event::Got, 25},  {Event::Used, 25}, {Event::Clear, 25},
    {Event::Got, 25},
};

int IndexOf(Event::Kind kind, int number) { return stage_test::IndexOf(kPlay, kind, number); }

struct HintCase {
  const char* name;
  int doneThrough;           // events 0..doneThrough are done; -1: a new game
  std::vector<int> alsoGot;  // items got out of the natural order
  std::vector<int> expected;
};

const HintCase kCases[] = {
    {"NewGame", -1, {}, {101, 102}},
    // Giving the charcoal is not a step: the tin is asked for once it is held.
    {"CharcoalHeld", IndexOf(Event::Got, 1), {}, {103}},
    {"HatchKeyUsedNoTorch", IndexOf(Event::Used, 4), {}, {109}},
    {"CellarLitHammerNotTaken", IndexOf(Event::Clear, 11), {}, {117, 118}},
    {"KeyInThePondNotTaken", IndexOf(Event::Used, 13), {}, {123, 124}},
    {"BrushGivenWhiteHeld", IndexOf(Event::Used, 10), {}, {133}},
    {"BrushAndWhiteGiven", IndexOf(Event::Used, 11), {}, {134, 135}},
    // Every test up to the crank passed, the folded ladder not yet opened.
    {"CrankHeldLadderFolded", IndexOf(Event::Got, 22), {}, {142}},
    // The unfolded ladder held out of order does not pass the step: it asks
    // whether the folded one was opened.
    {"LadderHeldFoldedOneNotUsed", IndexOf(Event::Got, 22), {27}, {142}},
    {"LadderOpenedCrankHeld", IndexOf(Event::Got, 27), {}, {143}},
    {"HookUsedRopeHeld", IndexOf(Event::Used, 23), {}, {149}},
    {"BasketDownSealNotTaken", IndexOf(Event::Used, 24), {}, {150, 151}},
    {"SealHeld", IndexOf(Event::Got, 25), {}, {152}},
    {"Cleared", static_cast<int>(kPlay.size()) - 1, {}, {152}},
};

class EgretHints : public ::testing::TestWithParam<HintCase> {};

TEST_P(EgretHints, FollowTheNaturalOrder) {
  const HintCase& c = GetParam();
  Session s;
  s.replay(kPlay, c.doneThrough);
  for (int n : c.alsoGot) s.data().SaveItemStatus(Item(n), ItemStatus::Belonging);
  auto* original = s.driver.Get<game::EgretOriginalManager>("/Stage");
  ASSERT_NE(original, nullptr);
  EXPECT_EQ(original->showHintMessage(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Table, EgretHints, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
