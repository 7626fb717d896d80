// The stage checker on small fixtures under tests/fixtures/check: a stage
// that can be finished, and one broken stage per kind of fault it must find.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/reflect.h"
#include "engine/test_driver.h"
#include "game/ui/game_manager.h"
#include "tools/escape_check/check.h"
#include "tools/escape_check/report.h"

namespace {

// The fixtures' exit: shows the clear dialog as a stage's final room does.
class CheckFixtureClear : public eng::Component {
 public:
  void OnClicked() { game::GameManager::Instance().ShowClearDialog(); }
  template <class D>
  static void describe(D& d) {
    d.template base<eng::Component>();
    d.click("OnClicked", &CheckFixtureClear::OnClicked);
  }
};
ESCAPE_COMPONENT(CheckFixtureClear);

escape_check::Options fixture(const std::string& name) {
  escape_check::Options o;
  std::string error;
  const auto file = std::filesystem::path(ESCAPE_SOURCE_DIR) / "tests/fixtures/check" / name / "scenes/stage.yaml";
  EXPECT_TRUE(escape_check::ResolveScene(file, o.assetRoot, o.sceneFile, error)) << error;
  o.display = name;
  return o;
}

bool hasFinding(const escape_check::Report& r, const std::string& check, const std::string& text) {
  return std::any_of(r.errors.begin(), r.errors.end(), [&](const escape_check::Finding& f) {
    return f.check == check && (f.where + " " + f.message).find(text) != std::string::npos;
  });
}

std::string findings(const escape_check::Report& r) { return escape_check::ToText(r); }

TEST(CheckTest, FinishableStagePassesWithItsShortestTapSequence) {
  const escape_check::Report r = escape_check::CheckScene(fixture("good"));
  EXPECT_TRUE(r.errors.empty()) << findings(r);
  EXPECT_TRUE(r.clearReachable) << findings(r);
  EXPECT_EQ(r.deadEndCount, 0u);
  EXPECT_FALSE(r.boundHit);
  EXPECT_FALSE(r.Failed()) << findings(r);
  // Right, take the key, left, select it and use it on the lock, exit.
  const std::vector<std::string> want = {"RightArrow", "Room_02/Key", "LeftArrow", "Slot0", "Room_01/Lock", "Room_01/Exit"};
  ASSERT_EQ(r.shortestClear.size(), want.size()) << findings(r);
  for (std::size_t i = 0; i < want.size(); ++i)
    EXPECT_NE(r.shortestClear[i].find(want[i]), std::string::npos) << i << ": " << r.shortestClear[i];
  const std::string json = escape_check::ToJson({r});
  for (const char* key : {"\"clear_reachable\": true", "\"dead_ends\": []", "\"errors\": []", "\"bound_hit\": false",
                          "\"states\": "})
    EXPECT_NE(json.find(key), std::string::npos) << key << "\n" << json;
}

// One broken fixture per fault, and what the report must say about it.
struct BrokenCase {
  const char* fixture;
  const char* check;  // the finding's check
  const char* text;   // part of where + message
};

TEST(CheckTest, BrokenFixturesAreReportedWithAUsefulMessage) {
  const BrokenCase cases[] = {
      {"dangling", "load", "Room_09"},
      {"unreachable", "room", "room Room_03 cannot be reached from initRoom Room_01"},
      {"nosave", "save", "no node tagged \"Original\" with stage settings"},
  };
  for (const BrokenCase& c : cases) {
    SCOPED_TRACE(c.fixture);
    const escape_check::Report r = escape_check::CheckScene(fixture(c.fixture));
    EXPECT_TRUE(hasFinding(r, c.check, c.text)) << findings(r);
    EXPECT_TRUE(r.Failed());
  }
}

// A second ring of walls behind a door is walls, not close-ups; a close-up
// in it without a way back down is still found.
TEST(CheckTest, WallsBehindADoorNeedNoWayBackDown) {
  const escape_check::Report r = escape_check::CheckScene(fixture("rings"));
  EXPECT_TRUE(hasFinding(r, "room", "close-up Room_03_01 has no way back down")) << findings(r);
  for (const char* wall : {"close-up Room_03 ", "close-up Room_04 "})
    EXPECT_FALSE(hasFinding(r, "room", wall)) << wall << "\n" << findings(r);
}

// The first view may be a close-up that passes the player on to a second
// ring of rooms with no way back: both rings are main rooms, and every room
// leads back to where a resumed game can begin.
TEST(CheckTest, FirstViewThatHandsOnIsNotATrap) {
  const escape_check::Report r = escape_check::CheckScene(fixture("handon"));
  EXPECT_FALSE(std::any_of(r.errors.begin(), r.errors.end(),
                           [](const escape_check::Finding& f) { return f.check == "room"; }))
      << findings(r);
  EXPECT_TRUE(r.clearReachable) << findings(r);
  EXPECT_FALSE(r.Failed()) << findings(r);
}

// With one order of independent tasks explored, and with every order.
class DeadEndTest : public ::testing::TestWithParam<bool> {};

TEST_P(DeadEndTest, DeadEndIsFoundWithTheTapsThatLeadThere) {
  escape_check::Options o = fixture("deadend");
  o.reduce = GetParam();
  const escape_check::Report r = escape_check::CheckScene(o);
  EXPECT_TRUE(r.errors.empty()) << findings(r);
  EXPECT_TRUE(r.clearReachable);
  ASSERT_GT(r.deadEndCount, 0u) << findings(r);
  ASSERT_FALSE(r.deadEnds.empty());
  // The shortest one: the key dropped into the drain.
  const auto& first = r.deadEnds.front();
  ASSERT_FALSE(first.taps.empty());
  EXPECT_NE(first.taps.back().find("Room_03/Drain"), std::string::npos) << findings(r);
  EXPECT_TRUE(first.held.empty());
  EXPECT_TRUE(r.Failed());
  EXPECT_NE(escape_check::ToJson({r}).find("Room_03/Drain"), std::string::npos);
}
INSTANTIATE_TEST_SUITE_P(CheckTest, DeadEndTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Reduced" : "EveryOrder"; });

TEST(CheckTest, IndependentTasksAreExploredInOneOrder) {
  escape_check::Options o = fixture("independent");
  o.staticChecks = false;  // its coin and shell are given and never used
  o.reduce = false;
  const escape_check::Report every = escape_check::CheckScene(o);
  o.reduce = true;
  const escape_check::Report one = escape_check::CheckScene(o);
  for (const escape_check::Report* r : {&every, &one}) {
    EXPECT_TRUE(r->clearReachable) << findings(*r);
    EXPECT_EQ(r->deadEndCount, 0u) << findings(*r);
    EXPECT_FALSE(r->boundHit);
  }
  // Every order reaches each subset of the three pick-ups; one order only a
  // chain of them.
  EXPECT_EQ(every.reducedSaves, 0u);
  EXPECT_GT(one.reducedSaves, 0u);
  EXPECT_LT(one.saveStates, every.saveStates) << findings(one) << findings(every);
  EXPECT_LT(one.states, every.states);
}

TEST(CheckTest, HintWithoutTextNamesTheIdAndTheLanguage) {
  const escape_check::Report r = escape_check::CheckScene(fixture("hint"));
  ASSERT_EQ(r.hintWithoutText.size(), 1u) << findings(r);
  EXPECT_NE(r.hintWithoutText[0].note.find("hint text id 2 has no text in Japanese"), std::string::npos)
      << r.hintWithoutText[0].note;
  EXPECT_TRUE(r.Failed());
}

TEST(CheckTest, StateBoundIsReportedAndFails) {
  escape_check::Options o = fixture("good");
  o.maxStates = 3;
  const escape_check::Report r = escape_check::CheckScene(o);
  EXPECT_TRUE(r.boundHit);
  EXPECT_EQ(r.states, 3u);
  EXPECT_EQ(r.deadEndCount, 0u) << "unexplored states are not dead ends";
  EXPECT_TRUE(r.Failed());
}

TEST(CheckTest, MonkeyKeepsTheInvariantsOnAFinishableStage) {
  escape_check::Options o = fixture("good");
  o.explore = false;
  o.monkey = true;
  o.monkeySeed = 7;
  o.monkeyMinutes = 3;
  const escape_check::Report r = escape_check::CheckScene(o);
  EXPECT_TRUE(r.monkey.ran);
  EXPECT_GT(r.monkey.taps, 20u);
  EXPECT_GT(r.monkey.restarts, 0u) << r.monkey.taps << " taps";
  EXPECT_TRUE(r.monkey.violations.empty()) << findings(r);
}

}  // namespace
