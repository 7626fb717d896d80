// Dials, the answer check and its rooms on the test stage: stepping and
// wrapping of every dial kind, the input reset, shared flags,
// preconditions, and the check of a puzzle already solved.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/object.h"
#include "engine/ui.h"
#include "game/core/enums.h"
#include "game/rooms/logic_base_button.h"
#include "game/rooms/logic_check_base_button.h"
#include "game_test_support.h"

using namespace teststage;
using game::Flag;
using game::Item;
using game::ItemStatus;
using game::LogicStatus;

namespace {

const std::string kLib = kRooms + "Library/";
const std::string kSafe = kLib + "Room_06_01/Input/";
const std::string kChest = kLib + "Room_06_05/Input/";

// Shows a room as a zoom tap would, with the frame whose start hooks run
// after it (a dial's first start puts it at position 0).
void Enter(Session& s, const std::string& room) {
  s.rooms().MoveRoom(s.driver.Get<game::Room>(kLib + room));
  s.driver.Frames(1);
}

game::LogicBaseButton* Dial(Session& s, const std::string& path) {
  return s.driver.Get<game::LogicBaseButton>(path);
}

void TapTimes(Session& s, const std::string& path, int n) {
  for (int i = 0; i < n; ++i) ASSERT_EQ(s.driver.Tap(path), "") << path;
}

float Degrees360(float d) {
  float r = std::fmod(d, 360.0f);
  return r < 0 ? r + 360.0f : r;
}

// Each dial kind with the look it shows at each position.
struct DialCase {
  const char* name;
  const char* room;
  std::string path;
  std::vector<std::string> looks;
  std::function<std::string(Session&, const std::string&)> look;
};

std::string Hex(const eng::Color& c) {
  auto b = [](float v) { return static_cast<int>(std::lround(v * 255)); };
  return fmt::format("{:02X}{:02X}{:02X}", b(c.r), b(c.g), b(c.b));
}

const std::vector<DialCase>& DialCases() {
  static const std::vector<DialCase> cases = {
      {"Colour", "Room_06_01", kSafe + "Colour", {"D8553F", "5FA34A", "3F6FD8"},
       [](Session& s, const std::string& p) { return Hex(s.driver.Get<eng::Image>(p)->color); }},
      {"Picture", "Room_06_01", kSafe + "Digit1",
       {"library/digit_0", "library/digit_1", "library/digit_2", "library/digit_3"},
       [](Session& s, const std::string& p) { return s.driver.Get<eng::Image>(p)->sprite.path; }},
      {"Letter", "Room_06_05", kChest + "Letter", {"A", "B", "C"},
       [](Session& s, const std::string& p) { return s.driver.Get<eng::Text>(p)->text; }},
      {"SingleLook", "Room_06_05", kChest + "Single", {"Z"},
       [](Session& s, const std::string& p) { return s.driver.Get<eng::Text>(p)->text; }},
      {"Move", "Room_06_05", kChest + "Slider", {"-40", "0", "40"},
       [](Session& s, const std::string& p) { return fmt::format("{}", s.node(p + "/Target")->position.x); }},
      {"Round", "Room_06_05", kChest + "Pointer", {"0", "90", "180", "270"},
       [](Session& s, const std::string& p) {
         return fmt::format("{}", std::lround(Degrees360(s.node(p + "/Target")->WorldRotation().z)) % 360);
       }},
      {"Scale", "Room_06_05", kChest + "Bloom", {"0.5", "1"},
       [](Session& s, const std::string& p) { return fmt::format("{}", s.node(p + "/Target")->scale.x); }},
  };
  return cases;
}

class DialKinds : public ::testing::TestWithParam<DialCase> {};

TEST_P(DialKinds, StepsForwardAndWrapsToTheFirstLook) {
  const DialCase& c = GetParam();
  Session s;
  s.play("enter game");
  Enter(s, c.room);
  game::LogicBaseButton* dial = Dial(s, c.path);
  ASSERT_NE(dial, nullptr);
  EXPECT_EQ(dial->GetMaxIndex(), static_cast<int>(c.looks.size()));
  const int n = static_cast<int>(c.looks.size());
  for (int tap = 1; tap <= n + 1; ++tap) {
    s.clearSounds();
    ASSERT_EQ(s.driver.Tap(c.path), "");
    EXPECT_EQ(s.sounds(), std::vector<std::string>{"input"});
    EXPECT_EQ(dial->CurrentIndex(), tap % n) << "after tap " << tap;
    EXPECT_EQ(c.look(s, c.path), c.looks[tap % n]) << "after tap " << tap;
  }
}

INSTANTIATE_TEST_SUITE_P(Table, DialKinds, ::testing::ValuesIn(DialCases()),
                         [](const auto& info) { return std::string(info.param.name); });

void SolveSafeDials(Session& s) {
  TapTimes(s, kSafe + "Colour", 2);
  TapTimes(s, kSafe + "Digit1", 1);
  TapTimes(s, kSafe + "Digit2", 3);
}

TEST(PuzzleLogic, DialsKeepTheirInputUntilTheGameViewIsOpenedAgain) {
  Session s;
  s.play("enter game");
  Enter(s, "Room_06_01");
  TapTimes(s, kSafe + "Colour", 2);
  Enter(s, "Room_06");
  Enter(s, "Room_06_01");
  EXPECT_EQ(Dial(s, kSafe + "Colour")->CurrentIndex(), 2);
  // Back to the title view and in again: the first showing resets, once.
  s.gm().HideGame();
  s.gm().ShowGame();
  EXPECT_EQ(Dial(s, kSafe + "Colour")->CurrentIndex(), 2);  // not shown yet
  Enter(s, "Room_06_01");
  EXPECT_EQ(Dial(s, kSafe + "Colour")->CurrentIndex(), 0);
  EXPECT_EQ(Hex(s.driver.Get<eng::Image>(kSafe + "Colour")->color), "D8553F");
  TapTimes(s, kSafe + "Colour", 1);
  Enter(s, "Room_06");
  Enter(s, "Room_06_01");
  EXPECT_EQ(Dial(s, kSafe + "Colour")->CurrentIndex(), 1);
}

TEST(PuzzleLogic, TwoCheckButtonsOnOneFlagShareOneInputReset) {
  Session s;
  s.play("enter game");
  const std::string other = kLib + "Room_06_07/Input/Colour";
  Enter(s, "Room_06_07");
  TapTimes(s, other, 2);
  Enter(s, "Room_06_01");
  TapTimes(s, kSafe + "Colour", 1);
  s.gm().ShowGame();
  // The safe is shown first after the reopening: it resets its dials and
  // uses up the entry of LogicFlag010, so the second lock keeps its input.
  Enter(s, "Room_06_01");
  EXPECT_EQ(Dial(s, kSafe + "Colour")->CurrentIndex(), 0);
  Enter(s, "Room_06_07");
  EXPECT_EQ(Dial(s, other)->CurrentIndex(), 2);
}

// Right dials on the chest; only the precondition item's state varies.
class ChestPrecondition : public ::testing::TestWithParam<std::pair<ItemStatus, bool>> {};

TEST_P(ChestPrecondition, RightDialsNeedTheGivenItem) {
  auto [status, solves] = GetParam();
  Session s;
  s.play("enter game");
  if (status != ItemStatus::None) s.data().SaveItemStatus(Item(11), status);
  Enter(s, "Room_06_05");
  TapTimes(s, kChest + "Letter", 1);
  TapTimes(s, kChest + "Slider", 2);
  TapTimes(s, kChest + "Pointer", 3);
  TapTimes(s, kChest + "Bloom", 1);
  s.clearSounds();
  ASSERT_EQ(s.driver.Tap(kChest + "Check"), "");
  EXPECT_EQ(s.sounds(), std::vector<std::string>{solves ? "correct" : "incorrect"});
  EXPECT_EQ(s.data().IsClearFlag(Flag(16)), solves);
  // A wrong check changes nothing: the dials stay where they were.
  EXPECT_EQ(Dial(s, kChest + "Pointer")->CurrentIndex(), 3);
  // Solved, the prize shows at once, without leaving the view.
  EXPECT_EQ(s.visible(kLib + "Room_06_05/Prize"), solves);
  EXPECT_EQ(s.visible(kLib + "Room_06_05/Input"), !solves);
}

INSTANTIATE_TEST_SUITE_P(Table, ChestPrecondition,
                         ::testing::Values(std::pair{ItemStatus::None, false}, std::pair{ItemStatus::Belonging, false},
                                           std::pair{ItemStatus::Used, true}),
                         [](const auto& info) { return std::string(eng::EnumName(info.param.first)); });

// Counts Corrected and records whether the flag was saved by then.
struct CorrectProbe : eng::Object {
  int calls = 0;
  bool flagClearAtCall = false;
  void Hit() {
    ++calls;
    flagClearAtCall = game::DataManager::Instance().IsClearFlag(Flag(10));
  }
};

TEST(PuzzleLogic, SolvedCheckReplaysCorrectAndRaisesAgainWithoutRewriting) {
  Session s;
  s.play("enter game");
  Enter(s, "Room_06_01");
  auto* check = s.driver.Get<game::LogicCheckBaseButton>(kSafe + "Check");
  CorrectProbe probe;
  check->Corrected.Add(&probe, &CorrectProbe::Hit);
  SolveSafeDials(s);
  ASSERT_EQ(s.driver.Tap(kSafe + "Check"), "");
  EXPECT_EQ(probe.calls, 1);
  EXPECT_TRUE(probe.flagClearAtCall);
  // The dials are hidden at once; the check itself does not look at its flag.
  EXPECT_FALSE(s.visible(kSafe + "Check"));
  int* writes = s.countWrites();
  s.clearSounds();
  check->OnClicked();
  // "correct" again, and the room, raised again, restarts its frames; the
  // flag is Clear already, so nothing is written.
  EXPECT_EQ(s.sounds(), (std::vector<std::string>{"correct", "unlock"}));
  EXPECT_TRUE(s.data().IsClearFlag(Flag(10)));
  EXPECT_EQ(*writes, 0);
  EXPECT_EQ(probe.calls, 2);
  s.driver.Advance(0.5f);
  EXPECT_EQ(s.room(), "Room_06_02");
}

TEST(PuzzleLogic, CheckWithoutDialsIsASwitchAfterItsPreconditions) {
  Session s;
  s.play("enter game");
  Enter(s, "Room_06_06");
  const std::string lever = kLib + "Room_06_06/Input/Lever";
  s.clearSounds();
  ASSERT_EQ(s.driver.Tap(lever), "");
  EXPECT_EQ(s.sounds(), std::vector<std::string>{"incorrect"});
  EXPECT_FALSE(s.data().IsClearFlag(Flag(17)));
  s.data().SaveFlagStatus(Flag(10), LogicStatus::Clear);
  ASSERT_EQ(s.driver.Tap(lever), "");
  EXPECT_TRUE(s.data().IsClearFlag(Flag(17)));
  s.driver.Advance(0.3f);
  EXPECT_EQ(s.room(), "Room_06");
}

}  // namespace
