// The Heron hint selector against the stage played in its natural order:
// a new game, the steps that test an item before another or only its use,
// and the last steps before and after the little key is used.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/original_manager.h"
#include "stage_session.h"

using namespace stage_test;

namespace {

// The walkthrough of the design note, as the save file sees it.
const std::vector<PlayEvent> kPlay = {
    {PlayEvent::Got, 1},   {PlayEvent::Used, 1},  {PlayEvent::Got, 2},   {PlayEvent::Used, 2},  {PlayEvent::Got, 3},   {PlayEvent::Got, 6},
    {PlayEvent::Got, 8},   {PlayEvent::Used, 6},  {PlayEvent::Got, 4},   {PlayEvent::Used, 8},  {PlayEvent::Got, 5},   {PlayEvent::Clear, 8},
    {PlayEvent::Got, 7},   {PlayEvent::Used, 7},  {PlayEvent::Got, 26},  {PlayEvent::Used, 26}, {PlayEvent::Got, 11},  {PlayEvent::Got, 9},
    {PlayEvent::Used, 9},  {PlayEvent::Got, 10},  {PlayEvent::Used, 11}, {PlayEvent::Used, 10}, {PlayEvent::Used, 12}, {PlayEvent::Got, 15},
    {PlayEvent::Used, 13}, {PlayEvent::Clear, 14}, {PlayEvent::Got, 16}, {PlayEvent::Used, 16}, {PlayEvent::Used, 15}, {PlayEvent::Got, 17},
    {PlayEvent::Used, 17}, {PlayEvent::Got, 18}, {PlayEvent::Used, 18}, {PlayEvent::Got, 30},  {PlayEvent::Used, 30}, {PlayEvent::Got, 20},
    {PlayEvent::Got, 19},  {PlayEvent::Got, 14},  {PlayEvent::Used, 14}, {PlayEvent::Used, 20}, {PlayEvent::Got, 21},  {PlayEvent::Used, 19},
    {PlayEvent::Got, 31},  {PlayEvent::Used, 31}, {PlayEvent::Used, 21}, {PlayEvent::Got, 28},  {PlayEvent::Used, 28}, {PlayEvent::Got, 22},
    {PlayEvent::Got, 23},  {PlayEvent::Used, 22}, {PlayEvent::Used, 23}, {PlayEvent::Got, 24},  {PlayEvent::Used, 24}, {PlayEvent::Got, 25},
    {PlayEvent::Used, 25}, {PlayEvent::Got, 29},  {PlayEvent::Used, 29}, {PlayEvent::Clear, 15},
};

int IndexOf(PlayEvent::Kind kind, int number) { return stage_test::IndexOf(kPlay, kind, number); }

struct HintCase {
  const char* name;
  int doneThrough;           // events 0..doneThrough are done; -1: a new game
  std::vector<int> alsoGot;  // items got out of the natural order
  std::vector<int> expected;
};

const HintCase kCases[] = {
    {"NewGame", -1, {}, {101, 102}},
    {"FishHeldNotGiven", IndexOf(PlayEvent::Got, 2), {}, {104}},
    {"ShelfSetNetInTheCabinet", IndexOf(PlayEvent::Clear, 8), {}, {115, 116}},
    // 117 is returned by no step: the shrimp caught but not given is step 11.
    {"ShrimpCaughtNotGiven", IndexOf(PlayEvent::Got, 26), {}, {118}},
    {"MatchboxTakenToolboxShut", IndexOf(PlayEvent::Got, 20), {}, {132, 133}},
    // Step 21 tests the matchbox before step 22 tests the screwdriver.
    {"ScrewdriverBeforeMatchbox", IndexOf(PlayEvent::Used, 18), {19}, {131}},
    // Step 25 tests only whether the lit match is used.
    {"ShawlGivenMatchNotUsed", IndexOf(PlayEvent::Used, 14), {}, {136}},
    {"LitMatchUsed", IndexOf(PlayEvent::Used, 21), {}, {137, 138}},
    {"LittleKeyHeld", IndexOf(PlayEvent::Got, 29), {}, {150}},
    {"LittleKeyUsed", IndexOf(PlayEvent::Used, 29), {}, {151, 152}},
    {"Cleared", static_cast<int>(kPlay.size()) - 1, {}, {151, 152}},
};

class HeronHints : public ::testing::TestWithParam<HintCase> {};

TEST_P(HeronHints, FollowTheNaturalOrder) {
  const HintCase& c = GetParam();
  StageSession s("scenes/heron.yaml", {}, false);
  s.replay(kPlay, c.doneThrough);
  for (int n : c.alsoGot) s.data().SaveItemStatus(Item(n), ItemStatus::Belonging);
  game::OriginalManager* original = game::OriginalManager::Find();
  ASSERT_NE(original, nullptr);
  EXPECT_EQ(original->showHintMessage(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Table, HeronHints, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
