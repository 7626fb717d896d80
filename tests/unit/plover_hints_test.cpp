// The Plover hint selector against the stage played in its natural order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plover_test_support.h"

using namespace plover;

namespace {

using Event = stage_test::PlayEvent;

// The walk through of the design note, as state changes.
const std::vector<Event> kPlay = {
    {Event::Got, 1},    {Event::Got, 2},    {Event::Used, 1},   {Event::Used, 2},   {Event::Got, 7},
    {Event::Got, 3},    {Event::Used, 3},   {Event::Got, 4},    {Event::Got, 6},    {Event::Used, 6},
    {Event::Used, 4},   {Event::Got, 5},    {Event::Clear, 8},  {Event::Got, 8},    {Event::Used, 8},
    {Event::Got, 9},    {Event::Clear, 12}, {Event::Used, 9},   {Event::Got, 10},   {Event::Used, 5},
    {Event::Got, 13},   {Event::Got, 11},   {Event::Used, 13},  {Event::Clear, 10}, {Event::Got, 14},
    {Event::Used, 14},  {Event::Clear, 6},  {Event::Clear, 7},  {Event::Got, 15},   {Event::Used, 15},
    {Event::Clear, 13}, {Event::Got, 16},   {Event::Got, 17},   {Event::Used, 16},  {Event::Used, 17},
    {Event::Clear, 21}, {Event::Got, 12},   {Event::Clear, 20}, {Event::Got, 18},   {Event::Used, 18},
    {Event::Clear, 24}, {Event::Used, 10},  {Event::Got, 19},   {Event::Got, 22},   {Event::Got, 20},
    {Event::Used, 20},  {Event::Used, 19},  {Event::Used, 12},  {Event::Got, 21},   {Event::Used, 21},
    {Event::Got, 23},   {Event::Used, 22},  {Event::Used, 23},  {Event::Clear, 30},
};

int IndexOf(Event::Kind kind, int number) { return stage_test::IndexOf(kPlay, kind, number); }

struct HintCase {
  const char* name;
  int doneThrough;  // events 0..doneThrough are done; -1: a new game
  std::vector<int> expected;
};

const HintCase kCases[] = {
    {"NewGame", -1, {101}},
    {"TinGotKeyNot", IndexOf(Event::Got, 1), {102, 103}},
    // Opening the tin uses both up; used counts as got for the first steps.
    {"TinOpened", IndexOf(Event::Got, 7), {105, 106}},
    {"MuddyDishHeldHandleNot", IndexOf(Event::Got, 4), {108, 109}},
    {"HandleFittedDishStillMuddy", IndexOf(Event::Used, 6), {110, 111}},
    {"SeedsGivenClogGot", IndexOf(Event::Got, 10), {118}},
    {"KnobOnTrayNotSlid", IndexOf(Event::Used, 14), {127, 128}},
    // The padlock open is not yet the slide: the step asks for the slide.
    {"PadlockOpenTrayNotSlid", IndexOf(Event::Clear, 6), {127, 128}},
    {"TileSetCaseShut", IndexOf(Event::Used, 15), {132, 133}},
    {"BookGotFaceNotSet", IndexOf(Event::Got, 12), {141, 142}},
    {"StopsPlayedClogNotGiven", IndexOf(Event::Clear, 24), {147}},
    {"KeyUsedOilHeld", IndexOf(Event::Got, 23), {155}},
    // The lamp hung but not filled: the door is still dark.
    {"LampHungNotFilled", IndexOf(Event::Used, 22), {155}},
    // Both used: the last result, the face's hint again with the door's answer.
    {"HallLit", IndexOf(Event::Used, 23), {141, 156}},
    {"Cleared", static_cast<int>(kPlay.size()) - 1, {141, 156}},
};

class PloverHints : public ::testing::TestWithParam<HintCase> {};

TEST_P(PloverHints, FollowTheNaturalOrder) {
  const HintCase& c = GetParam();
  Session s;
  s.replay(kPlay, c.doneThrough);
  ASSERT_NE(s.original(), nullptr);
  EXPECT_EQ(s.original()->showHintMessage(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Table, PloverHints, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Out of the natural order: the oil held (never tested alone) and the lamp
// used decide nothing until both are used.
TEST(PloverHints, TheOilAloneDecidesNothing) {
  Session s;
  s.replay(kPlay, IndexOf(Event::Used, 21));
  s.used({23});
  EXPECT_EQ(s.original()->showHintMessage(), std::vector<int>({155}));
  s.used({22});
  EXPECT_EQ(s.original()->showHintMessage(), std::vector<int>({141, 156}));
}

}  // namespace
