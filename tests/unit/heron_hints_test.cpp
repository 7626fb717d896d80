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

struct Event {
  enum Kind { Got, Used, Clear } kind;
  int number;
};

// The walkthrough of the design note, as the save file sees it.
const std::vector<Event> kPlay = {
    {Event::Got, 1},   {Event::Used, 1},  {Event::Got, 2},   {Event::Used, 2},  {Event::Got, 3},   {Event::Got, 6},
    {Event::Got, 8},   {Event::Used, 6},  {Event::Got, 4},   {Event::Used, 8},  {Event::Got, 5},   {Event::Clear, 8},
    {Event::Got, 7},   {Event::Used, 7},  {Event::Got, 26},  {Event::Used, 26}, {Event::Got, 11},  {Event::Got, 9},
    {Event::Used, 9},  {Event::Got, 10},  {Event::Used, 11}, {Event::Used, 10}, {Event::Used, 12}, {Event::Got, 15},
    {Event::Used, 13}, {Event::Clear, 14}, {Event::Got, 16}, {Event::Used, 16}, {Event::Used, 15}, {Event::Got, 17},
    {Event::Used, 17}, {Event::Got, 18}, {Event::Used, 18}, {Event::Got, 30},  {Event::Used, 30}, {Event::Got, 20},
    {Event::Got, 19},  {Event::Got, 14},  {Event::Used, 14}, {Event::Used, 20}, {Event::Got, 21},  {Event::Used, 19},
    {Event::Got, 31},  {Event::Used, 31}, {Event::Used, 21}, {Event::Got, 28},  {Event::Used, 28}, {Event::Got, 22},
    {Event::Got, 23},  {Event::Used, 22}, {Event::Used, 23}, {Event::Got, 24},  {Event::Used, 24}, {Event::Got, 25},
    {Event::Used, 25}, {Event::Got, 29},  {Event::Used, 29}, {Event::Clear, 15},
};

int IndexOf(Event::Kind kind, int number) {
  for (int i = 0; i < static_cast<int>(kPlay.size()); ++i)
    if (kPlay[i].kind == kind && kPlay[i].number == number) return i;
  ADD_FAILURE() << "no such event " << number;
  return -1;
}

struct HintCase {
  const char* name;
  int doneThrough;           // events 0..doneThrough are done; -1: a new game
  std::vector<int> alsoGot;  // items got out of the natural order
  std::vector<int> expected;
};

const HintCase kCases[] = {
    {"NewGame", -1, {}, {101, 102}},
    {"FishHeldNotGiven", IndexOf(Event::Got, 2), {}, {104}},
    {"ShelfSetNetInTheCabinet", IndexOf(Event::Clear, 8), {}, {115, 116}},
    // 117 is returned by no step: the shrimp caught but not given is step 11.
    {"ShrimpCaughtNotGiven", IndexOf(Event::Got, 26), {}, {118}},
    {"MatchboxTakenToolboxShut", IndexOf(Event::Got, 20), {}, {132, 133}},
    // Step 21 tests the matchbox before step 22 tests the screwdriver.
    {"ScrewdriverBeforeMatchbox", IndexOf(Event::Used, 18), {19}, {131}},
    // Step 25 tests only whether the lit match is used.
    {"ShawlGivenMatchNotUsed", IndexOf(Event::Used, 14), {}, {136}},
    {"LitMatchUsed", IndexOf(Event::Used, 21), {}, {137, 138}},
    {"LittleKeyHeld", IndexOf(Event::Got, 29), {}, {150}},
    {"LittleKeyUsed", IndexOf(Event::Used, 29), {}, {151, 152}},
    {"Cleared", static_cast<int>(kPlay.size()) - 1, {}, {151, 152}},
};

class HeronHints : public ::testing::TestWithParam<HintCase> {};

TEST_P(HeronHints, FollowTheNaturalOrder) {
  const HintCase& c = GetParam();
  StageSession s("scenes/heron.yaml", {}, false);
  game::DataManager& data = s.data();
  for (int i = 0; i <= c.doneThrough; ++i) {
    const Event& e = kPlay[i];
    if (e.kind == Event::Clear)
      data.SaveFlagStatus(Flag(e.number), LogicStatus::Clear);
    else
      data.SaveItemStatus(Item(e.number), e.kind == Event::Got ? ItemStatus::Belonging : ItemStatus::Used);
  }
  for (int n : c.alsoGot) data.SaveItemStatus(Item(n), ItemStatus::Belonging);
  game::OriginalManager* original = game::OriginalManager::Find();
  ASSERT_NE(original, nullptr);
  EXPECT_EQ(original->showHintMessage(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Table, HeronHints, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
