// The stage checker on small fixtures under tests/fixtures/check: a stage
// that can be finished, and one broken stage per kind of fault it must find.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "engine/component.h"
#include "engine/reflect.h"
#include "engine/save_store.h"
#include "engine/test_driver.h"
#include "game/ui/game_manager.h"
#include "tests/unit/game_test_support.h"
#include "tools/escape_check/check.h"
#include "tools/escape_check/report.h"
#include "tools/escape_check/restart_proof.h"
#include "tools/escape_check/steps.h"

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
      {"art", "art", "sprites/fix/room_open.svg:3 <text> is not drawn"},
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

// Two pick-ups save a change the room view does not show (a picture after
// that is a copy of the one before, and one that stays); the lock's door
// opens visibly. A list, and an error only with strict.
TEST(CheckTest, SavedChangesTheRoomViewDoesNotShowAreListed) {
  escape_check::Options o = fixture("unseen");
  const escape_check::Report r = escape_check::CheckScene(o);
  ASSERT_EQ(r.invisible.size(), 2u) << findings(r);
  std::set<std::string> last;
  for (auto& u : r.invisible) {
    ASSERT_FALSE(u.taps.empty());
    last.insert(u.taps.back().substr(u.taps.back().rfind('/') + 1));
    EXPECT_NE(u.note.find("but the room view looks the same"), std::string::npos) << u.note;
  }
  EXPECT_EQ(last, (std::set<std::string>{"Key", "Coin"}));
  EXPECT_FALSE(r.Failed()) << findings(r);
  EXPECT_NE(escape_check::ToJson({r}).find("\"invisible_changes\": [\n"), std::string::npos);
  // Its design note explains the coin (stages/stage/DESIGN.md), not the key.
  ASSERT_EQ(r.explained.size(), 2u);
  for (std::size_t i = 0; i < r.invisible.size(); ++i)
    EXPECT_EQ(r.explained[i] != 0, r.invisible[i].taps.back().ends_with("Room_03/Coin")) << r.invisible[i].taps.back();
  o.strict = true;
  EXPECT_TRUE(escape_check::CheckScene(o).Failed());
  o.designNote = std::filesystem::path(ESCAPE_SOURCE_DIR) / "tests/fixtures/check/unseen/explains_both.md";
  EXPECT_FALSE(escape_check::CheckScene(o).Failed());
  const escape_check::Report good = escape_check::CheckScene(fixture("good"));
  EXPECT_TRUE(good.invisible.empty()) << findings(good);
}

// States the game can load after a stop between two writes of one tap:
// explored from that save, the stage is still finishable, and the save it
// came from is left as it was.
struct SavedCase {
  const char* what;
  std::vector<int> slots, items, flags;  // flags: LogicFlag001 only
};

TEST(CheckTest, ExploresFromASavedStateAsTheGameLoadsIt) {
  const SavedCase cases[] = {
      {"a used key still in its slot", {0}, {2}, {0}},
      {"a key held but not marked got", {0}, {0}, {0}},
      {"the key used and its lock open", {}, {2}, {1}},
  };
  for (const SavedCase& c : cases) {
    SCOPED_TRACE(c.what);
    const auto dir = teststage::TempDir("check_saved");
    {
      eng::SaveStore store(dir);
      std::vector<int> slots(6, -1), items(100, 0), flags(200, 0);
      std::copy(c.slots.begin(), c.slots.end(), slots.begin());
      std::copy(c.items.begin(), c.items.end(), items.begin());
      std::copy(c.flags.begin(), c.flags.end(), flags.begin());
      store.Set("checkfixture", "item_belonging", slots);
      store.Set("checkfixture", "item_status", items);
      store.Set("checkfixture", "flag_status", flags);
      store.Set("checkfixture", "is_data_created", true);
    }
    auto files = [&dir] {
      std::map<std::string, std::string> out;
      for (auto& e : std::filesystem::directory_iterator(dir)) {
        std::ifstream in(e.path(), std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        out[e.path().filename().string()] = ss.str();
      }
      return out;
    };
    const auto before = files();
    escape_check::Options o = fixture("good");
    o.dataDir = dir;
    const escape_check::Report r = escape_check::CheckScene(o);
    EXPECT_TRUE(r.clearReachable) << findings(r);
    EXPECT_EQ(r.deadEndCount, 0u) << findings(r);
    EXPECT_TRUE(r.errors.empty()) << findings(r);
    EXPECT_NE(findings(r).find("reachable in"), std::string::npos);
    EXPECT_EQ(before, files()) << "the saved state explored from was written";
    std::filesystem::remove_all(dir);
  }
  escape_check::Options missing = fixture("good");
  missing.dataDir = "/nonexistent/save";
  EXPECT_TRUE(escape_check::CheckScene(missing).Failed());
}

TEST(CheckTest, UntilGoalStopsAtTheFirstGoalFound) {
  escape_check::Options o = fixture("deadend");
  o.stopAtGoal = true;
  const escape_check::Report r = escape_check::CheckScene(o);
  EXPECT_TRUE(r.clearReachable) << findings(r);
  EXPECT_TRUE(r.stoppedAtGoal);
  o.stopAtGoal = false;
  EXPECT_GT(escape_check::CheckScene(o).states, r.states);
}

// The test stage's puzzle chart against the table made by hand from its
// design (tests/fixtures/teststage/scenes/teststage.yaml): the coin buys the
// opener, the opener pries the tin's lid in the tin's close-up, the open tin
// gives the key, the key opens the door.
TEST(CheckTest, TestStageChartHasTheHandMadePairs) {
  escape_check::Options o;
  std::string error;
  ASSERT_TRUE(escape_check::ResolveScene(std::filesystem::path(ESCAPE_SOURCE_DIR) / "tests/fixtures/teststage/scenes/teststage.yaml",
                                         o.assetRoot, o.sceneFile, error))
      << error;
  o.goal = "flag:LogicFlag001";
  o.entryRooms = {"Room_04"};
  o.skip = {"item", "text"};
  const auto dir = teststage::TempDir("check_chart");
  o.chart = dir / "chart.svg";
  const escape_check::Report r = escape_check::CheckScene(o);
  ASSERT_TRUE(r.chart.drawn) << findings(r);
  EXPECT_TRUE(r.chart.error.empty()) << r.chart.error;
  using escape_check::kStepGot, escape_check::kStepGoal, escape_check::kStepUsed;
  // Items: tin 0, key 1, coin 2, opener 3. A node is named by its first step.
  const std::map<int, std::set<int>> want = {
      {kStepGot + 0, {}},                                  // the tin
      {kStepGot + 2, {}},                                  // the coin
      {kStepGot + 3, {kStepGot + 2}},                      // the opener, for the coin (+ the coin used)
      {kStepUsed + 3, {kStepGot + 0, kStepGot + 3}},       // the lid pried (+ LogicFlag002)
      {kStepGot + 1, {kStepUsed + 3}},                     // the key from the open tin (+ the tin used)
      {kStepGoal, {kStepGot + 1}},                         // the door (+ the key used, LogicFlag001)
  };
  std::map<int, std::set<int>> got;
  for (auto& s : r.chart.steps) got[s.step] = std::set<int>(s.before.begin(), s.before.end());
  EXPECT_EQ(got, want);
  EXPECT_TRUE(r.chart.noPathToGoal.empty());
  // The stage's selector answers the same whatever is done: beside every
  // step its one hint, and no step is covered by it.
  const std::set<std::string> uncovered(r.chart.uncovered.begin(), r.chart.uncovered.end());
  for (auto& s : r.chart.steps) {
    EXPECT_TRUE(s.leadsToGoal) << s.name;
    EXPECT_EQ(s.hint, 1) << s.name;
    EXPECT_FALSE(s.covered) << s.name;
    EXPECT_TRUE(uncovered.count(s.name)) << s.name;
  }
  // The tin and the coin are open at the start; once either is taken the
  // other is all there is to do (the opener needs the coin, the lid both).
  EXPECT_EQ(r.chart.widest, 2u);
  EXPECT_EQ(r.chart.widestAt, "at the start");
  EXPECT_EQ(r.chart.narrowest, 1u);
  std::ifstream svg(o.chart);
  std::stringstream text;
  text << svg.rdbuf();
  EXPECT_NE(text.str().find("<svg"), std::string::npos);
  EXPECT_NE(text.str().find("the clear"), std::string::npos);
  std::filesystem::remove_all(dir);
}

TEST(CheckTest, KnownLossesAreReadFromTheirSpecs) {
  struct Case {
    const char* written;
    bool valid;
  };
  const Case cases[] = {
      {"used:Item016 none:Item017", true}, {"clear:LogicFlag022 held:Item022", true}, {"", false},
      {"used:Item016 none", false},        {"gone:Item016", false},                    {"clear:Item016", false},
  };
  for (const Case& c : cases) {
    escape_check::KnownLoss loss;
    EXPECT_EQ(escape_check::ParseKnownLoss(c.written, loss), c.valid) << c.written;
  }
  escape_check::KnownLoss loss;
  ASSERT_TRUE(escape_check::ParseKnownLoss("used:Item016 none:Item017", loss));
  EXPECT_EQ(loss.used, std::vector<int>{15});
  EXPECT_EQ(loss.missing, std::vector<int>{16});
}

}  // namespace
