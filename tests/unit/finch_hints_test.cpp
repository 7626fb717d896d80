// The Finch hint selector against the stage played in its natural order: a
// new game, the two steps that repeat an earlier hint without its answer,
// the shiny penny that only counts when used, and the end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "finch_test_support.h"
#include "game/core/original_manager.h"

using namespace finch;

namespace {

struct Event {
  enum Kind { Got, Used, Clear } kind;
  int number;
};

// The walkthrough of the design note, as the save file sees it.
const std::vector<Event> kPlay = {
    {Event::Got, 1},    {Event::Got, 6},    {Event::Used, 6},   {Event::Clear, 7},  {Event::Used, 1},
    {Event::Got, 2},    {Event::Got, 7},    {Event::Got, 9},    {Event::Got, 10},   {Event::Used, 9},
    {Event::Used, 10},  {Event::Clear, 6},  {Event::Used, 2},   {Event::Got, 3},    {Event::Got, 11},
    {Event::Used, 11},  {Event::Got, 12},   {Event::Used, 12},  {Event::Got, 13},   {Event::Got, 14},
    {Event::Used, 14},  {Event::Got, 15},   {Event::Used, 15},  {Event::Used, 13},  {Event::Got, 16},
    {Event::Got, 25},   {Event::Used, 16},  {Event::Used, 25},  {Event::Got, 17},   {Event::Used, 17},
    {Event::Clear, 10}, {Event::Clear, 12}, {Event::Used, 3},   {Event::Got, 4},    {Event::Got, 8},
    {Event::Used, 7},   {Event::Got, 18},   {Event::Used, 8},   {Event::Got, 19},   {Event::Used, 18},
    {Event::Clear, 22}, {Event::Used, 19},  {Event::Got, 20},   {Event::Clear, 15}, {Event::Clear, 16},
    {Event::Got, 21},   {Event::Used, 4},   {Event::Used, 21},  {Event::Got, 22},   {Event::Used, 22},
    {Event::Got, 5},    {Event::Got, 23},   {Event::Got, 24},   {Event::Used, 23},  {Event::Used, 24},
    {Event::Clear, 18}, {Event::Used, 20},  {Event::Clear, 19}, {Event::Clear, 17}, {Event::Used, 5},
    {Event::Clear, 2},  {Event::Clear, 20},
};

int IndexOf(Event::Kind kind, int number) {
  for (int i = 0; i < static_cast<int>(kPlay.size()); ++i)
    if (kPlay[i].kind == kind && kPlay[i].number == number) return i;
  ADD_FAILURE() << "no event " << kind << " " << number;
  return -1;
}

void PlayThrough(Session& s, int last) {
  for (int i = 0; i <= last; ++i) {
    const Event& e = kPlay[i];
    if (e.kind == Event::Clear)
      s.data().SaveFlagStatus(Flag(e.number), LogicStatus::Clear);
    else
      s.data().SaveItemStatus(Item(e.number), e.kind == Event::Got ? ItemStatus::Belonging : ItemStatus::Used);
  }
}

struct HintCase {
  const char* name;
  Event::Kind kind;  // the last event done (with `number`); a new game: number 0
  int number;
  std::vector<int> expected;
};

const HintCase kCases[] = {
    {"NewGame", Event::Got, 0, {101, 102}},
    {"OpeningSeen", Event::Got, 1, {101, 102}},
    {"CrankHeld", Event::Got, 6, {103}},
    {"ShutterUp", Event::Used, 6, {104, 105}},
    {"JukeboxPlaying", Event::Used, 1, {106}},
    {"BulbGiven", Event::Got, 2, {107}},
    {"CarouselWhole", Event::Used, 10, {113, 114}},
    // Every test up to step 14 passed and the sandy penny not found: the
    // hint of step 13 again, without its answer.
    {"ValveFreedPennyNotFound", Event::Used, 12, {119}},
    {"WheelOnPennySandy", Event::Used, 15, {128}},
    {"LockerOpenedBootHome", Event::Used, 3, {134}},
    // The clapper given, the spyglass still in the locker: step 23's hint again.
    {"ClapperGivenSpyglassLeft", Event::Got, 4, {132}},
    {"LanternHeldUnlit", Event::Got, 19, {138}},
    {"OrganFired", Event::Used, 20, {150, 151}},
    {"SongCardPlayedBoxNotShown", Event::Used, 5, {152}},
    {"BoxShown", Event::Clear, 2, {153, 154}},
    {"Cleared", Event::Clear, 20, {153, 154}},
};

class FinchHints : public ::testing::TestWithParam<HintCase> {};

TEST_P(FinchHints, FollowTheNaturalOrder) {
  const HintCase& c = GetParam();
  Session s({}, false);
  PlayThrough(s, c.number == 0 ? -1 : IndexOf(c.kind, c.number));
  game::OriginalManager* original = game::OriginalManager::Find();
  ASSERT_NE(original, nullptr);
  EXPECT_EQ(original->showHintMessage(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Table, FinchHints, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Step 20 asks only whether the shiny penny was used: a save that has it used
// but never held (an interrupted wash) still goes on to the capsule.
TEST(FinchHintsEdge, ShinyPennyUsedWithoutGotPassesStep20) {
  Session s({}, false);
  PlayThrough(s, IndexOf(Event::Used, 15));
  game::OriginalManager* original = game::OriginalManager::Find();
  EXPECT_EQ(original->showHintMessage(), (std::vector<int>{128}));
  s.data().SaveItemStatus(Item(16), ItemStatus::Used);
  EXPECT_EQ(original->showHintMessage(), (std::vector<int>{129, 130}));
}

}  // namespace
