// Order puzzles on the test stage: entries that restart after a full entry,
// wrong and short entries, preconditions, and the lamps.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/ui.h"
#include "game/core/enums.h"
#include "game/rooms/move_after_order_logic_room_manager.h"
#include "game_test_support.h"

using namespace teststage;
using game::Flag;
using game::LogicStatus;
using game::OrderButtonTypes;

namespace {

const std::string kLib = kRooms + "Library/";

// Drives one order puzzle of the Library by tapping its Input nodes and reads back its lamps and
// stored entry. It only borrows the session, so the session has to be declared first and outlive
// it.
struct OrderRoom {
  Session& s;
  std::string room;
  std::string input() const { return kLib + room + "/Input/"; }
  void enter() {
    s.rooms().MoveRoom(s.driver.Get<game::Room>(kLib + room));
    s.driver.Frames(1);
  }
  // A failed ASSERT leaves only this helper: the remaining presses are dropped and the calling
  // test runs on.
  void press(const std::vector<int>& buttons) {
    for (int b : buttons) ASSERT_EQ(s.driver.Tap(input() + "Button" + std::to_string(b)), "");
  }
  void enterAnswer() { ASSERT_EQ(s.driver.Tap(input() + "Enter"), ""); }
  game::MoveAfterOrderLogicRoomManager* puzzle() {
    return s.driver.Get<game::MoveAfterOrderLogicRoomManager>(kLib + room);
  }
  // Lit lamps as a string of 1 (green) and 0 (red).
  std::string lamps(int n) {
    std::string out;
    for (int i = 0; i < n; ++i) {
      const eng::Color c = s.driver.Get<eng::Image>(input() + "Lamp" + std::to_string(i))->color;
      // Colour channels are floats from 0 to 1, so the green is scaled and rounded before
      // comparing: 0xA3 is 163, so about 0.639 reads as lit. Any other green counts as unlit.
      out += std::lround(c.g * 255) == 0xA3 ? '1' : '0';
    }
    return out;
  }
};

// Room_07_01: answer 2, 4, 1, 3 with four lamps.
struct EntryCase {
  const char* name;
  std::vector<int> presses;
  bool enter;
  // One character per lamp, first position on the left. A wrong check empties the entry and so
  // gives 0000, while a solved one stays lit.
  const char* lampsAfter;
  bool solves;
};

// In the first row 1, 2, 3, 4 fill the entry and the fifth press empties it before taking the
// first position, hence 1000. In the second, 1, 1, 1, 1 is dropped the same way and the last four
// presses form the answer.
const EntryCase kEntries[] = {
    {"FifthPressStartsANewEntry", {1, 2, 3, 4, 2}, false, "1000", false},
    {"FullEntryThenRightOneStillNeedsAllFour", {1, 1, 1, 1, 2, 4, 1, 3}, true, "1111", true},
    {"ShortEntryIsWrongEvenIfItMatches", {2, 4, 1}, true, "0000", false},
    {"EmptyEntryIsWrong", {}, true, "0000", false},
    {"WrongOrder", {2, 4, 3, 1}, true, "0000", false},
    {"RightOrder", {2, 4, 1, 3}, true, "1111", true},
};

class OrderEntries : public ::testing::TestWithParam<EntryCase> {};

TEST_P(OrderEntries, EntryAndCheck) {
  const EntryCase& c = GetParam();
  Session s;
  s.play("enter game");
  OrderRoom order{s, "Room_07_01"};
  order.enter();
  order.press(c.presses);
  s.clearSounds();
  if (c.enter) order.enterAnswer();
  if (c.enter) {
    // front() needs a non-empty list, so it is read only after Enter. The sounds of the presses
    // were cleared above, which makes the first one the verdict.
    EXPECT_EQ(s.sounds().front(), c.solves ? "correct" : "incorrect");
  }
  // The flag is saved before the frames start, and the buttons disappear.
  EXPECT_EQ(s.data().IsClearFlag(Flag(14)), c.solves);
  EXPECT_EQ(s.visible(order.input()), !c.solves);
  EXPECT_EQ(order.lamps(4), c.lampsAfter);
  if (c.solves) {
    s.driver.Advance(0.5f);
    EXPECT_EQ(s.room(), "Room_07");
  }
}

INSTANTIATE_TEST_SUITE_P(Table, OrderEntries, ::testing::ValuesIn(kEntries),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PuzzleOrder, FifthPressKeepsOnlyItself) {
  Session s;
  s.play("enter game");
  OrderRoom order{s, "Room_07_01"};
  order.enter();
  order.press({1, 2, 3, 4, 2});
  // Inputs() keeps its four positions whatever the count; those not filled are None.
  EXPECT_EQ(order.puzzle()->EnteredCount(), 1);
  EXPECT_EQ(order.puzzle()->Inputs(), (std::vector<OrderButtonTypes>{OrderButtonTypes::OrderButton2, OrderButtonTypes::None,
                                                                     OrderButtonTypes::None, OrderButtonTypes::None}));
}

TEST(PuzzleOrder, EnterPlaysOnlyTheVerdictNotItsOwnSound) {
  Session s;
  s.play("enter game");
  OrderRoom order{s, "Room_07_01"};
  order.enter();
  s.clearSounds();
  order.enterAnswer();
  EXPECT_EQ(s.sounds(), std::vector<std::string>{"incorrect"});
}

// Room_07_02: answer 1, 2, 3 with only two lamps, after LogicFlag014.
TEST(PuzzleOrder, RightSequenceWithoutThePreconditionIsWrongAndClearsTheEntry) {
  Session s;
  s.play("enter game");
  OrderRoom order{s, "Room_07_02"};
  order.enter();
  order.press({1, 2, 3});
  s.clearSounds();
  // The order is right, so only the unsaved LogicFlag014 makes this check fail. It is handled like
  // a wrong order and empties the entry.
  order.enterAnswer();
  EXPECT_EQ(s.sounds(), std::vector<std::string>{"incorrect"});
  EXPECT_EQ(order.puzzle()->EnteredCount(), 0);
  EXPECT_FALSE(s.data().IsClearFlag(Flag(18)));
}

TEST(PuzzleOrder, PressesPastTheLampsDoNotSurviveANewEntry) {
  Session s;
  s.play("enter game");
  s.data().SaveFlagStatus(Flag(14), LogicStatus::Clear);
  OrderRoom order{s, "Room_07_02"};
  order.enter();
  // 1, 2, 3 fills the entry; 1, 2 starts a new one. The third position must
  // be empty again, or two presses would pass for three.
  order.press({1, 2, 3, 1, 2});
  // Two lamps cannot show a third position, so 11 would appear even with a stale 3 there; only
  // Inputs() reveals it.
  EXPECT_EQ(order.lamps(2), "11");
  EXPECT_EQ(order.puzzle()->Inputs().at(2), OrderButtonTypes::None);
  order.enterAnswer();
  EXPECT_FALSE(s.data().IsClearFlag(Flag(18)));
  // A wrong check clears every entry as well.
  order.press({1, 2, 3});
  order.press({1});
  order.press({2, 3});
  EXPECT_EQ(order.puzzle()->Inputs().at(2), OrderButtonTypes::OrderButton3);
  order.enterAnswer();
  EXPECT_TRUE(s.data().IsClearFlag(Flag(18)));
}

TEST(PuzzleOrder, EntrySurvivesLeavingTheRoomAndReopeningTheGameView) {
  Session s;
  s.play("enter game");
  OrderRoom order{s, "Room_07_01"};
  order.enter();
  order.press({2, 4});
  s.rooms().MoveRoom(s.driver.Get<game::Room>(kLib + "Room_07"));
  s.gm().HideGame();
  s.gm().ShowGame();
  // Dials go back to position 0 on their first showing after ShowGame, but an order entry is kept:
  // 2, 4 still light two lamps, and 1, 3 complete the answer.
  order.enter();
  EXPECT_EQ(order.lamps(4), "1100");
  order.press({1, 3});
  order.enterAnswer();
  EXPECT_TRUE(s.data().IsClearFlag(Flag(14)));
}

}  // namespace
