// Heron's own room behaviours on the real scene: the opening and the five
// gifts, the pump's lever, the picture cards, the shelf wall's figures, the
// niche, the tin box, the wardrobe, the endless loops and the clear.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/sequence.h"
#include "game/core/save_store_manager.h"
#include "game/stages/heron/heron_04_02_manager.h"
#include "game/stages/heron/heron_06_03_02_manager.h"
#include "stage_session.h"

using namespace stage_test;

namespace {

const char* kScene = "scenes/heron.yaml";
const std::string kClearDialog = "/GameView/Game/Dialogs/ClearDialog";

// ---- The opening -----------------------------------------------------------

TEST(HeronOpening, PlaysOnceWithTheUiBlockedAndTheGoalCaptioned) {
  StageSession s(kScene);
  EXPECT_TRUE(s.shownIn("Room_01", "Opening/Caption"));
  s.enter("Room_01_01");
  EXPECT_EQ(s.roomSprite("Room_01_01"), "heron/op_1");
  EXPECT_FALSE(s.visible(kCommonUI));
  EXPECT_TRUE(s.shownIn("Room_01_01", "Opening/Caption"));
  s.driver.Advance(4.6f);
  EXPECT_TRUE(s.data().IsClearFlag(Flag(1)));
  EXPECT_TRUE(s.visible(kCommonUI));
  EXPECT_FALSE(s.shownIn("Room_01_01", "Opening/Caption"));
  EXPECT_EQ(s.roomSprite("Room_01_01"), "heron/room_01_01_a");
  // Only the first gift's button and balloon.
  EXPECT_TRUE(s.shownIn("Room_01_01", "Use_Fish"));
  EXPECT_TRUE(s.shownIn("Room_01_01", "BalloonFish"));
  for (const char* n : {"Use_Shrimp", "Use_Drawing", "Use_Shawl", "Use_Salve", "BalloonShrimp", "BalloonShawl",
                        "BalloonSalve", "Zoom_Lantern", "Zoom_Scar", "Zoom_Logic"})
    EXPECT_FALSE(s.shownIn("Room_01_01", n)) << n;
  s.enter("Room_01");
  EXPECT_FALSE(s.shownIn("Room_01", "Opening/Caption"));
  s.enter("Room_01_01");
  EXPECT_EQ(s.roomSprite("Room_01_01"), "heron/room_01_01_a");
}

TEST(HeronOpening, CutShortPlaysAgain) {
  StageSession s(kScene);
  s.enter("Room_01_01");
  s.driver.Advance(1.0f);
  s.enter("Room_01");  // hidden mid-way: its frames stop
  EXPECT_FALSE(s.data().IsClearFlag(Flag(1)));
  s.enter("Room_01_01");
  EXPECT_EQ(s.roomSprite("Room_01_01"), "heron/op_1");
}

// ---- The five gifts, in their order ---------------------------------------

struct GiftState {
  const char* name;
  std::vector<int> given;  // gift flags (20..24) cleared
  const char* sprite;
  std::vector<const char*> shown;  // of the gift buttons, balloons and zooms
};

const std::vector<const char*> kGiftNodes = {"Use_Fish",     "Use_Shrimp",    "Use_Drawing",  "Use_Shawl",
                                             "Use_Salve",    "BalloonFish",   "BalloonShrimp", "BalloonShawl",
                                             "BalloonSalve", "Zoom_Lantern", "Zoom_Scar",     "Zoom_Logic"};

const GiftState kGifts[] = {
    {"Nothing", {}, "heron/room_01_01_a", {"Use_Fish", "BalloonFish"}},
    {"Fish", {20}, "heron/room_01_01_b", {"Use_Shrimp", "BalloonShrimp", "Zoom_Lantern"}},
    // The drawing's step has no balloon: the empty frame asks for it.
    {"Shrimp", {20, 21}, "heron/room_01_01_c", {"Use_Drawing"}},
    {"Drawing", {20, 21, 22}, "heron/room_01_01_d", {"Use_Shawl", "BalloonShawl"}},
    {"Shawl", {20, 21, 22, 23}, "heron/room_01_01_e", {"Use_Salve", "BalloonSalve", "Zoom_Scar"}},
    {"Salve", {20, 21, 22, 23, 24}, "heron/room_01_01_f", {"Zoom_Logic"}},
};

class HeronGifts : public ::testing::TestWithParam<GiftState> {};

TEST_P(HeronGifts, EachStepShowsItsOwnButtonAndBalloon) {
  const GiftState& c = GetParam();
  StageSession s(kScene);
  s.clear({1});
  for (int f : c.given) s.clear({f});
  s.enter("Room_01_01");
  EXPECT_EQ(s.roomSprite("Room_01_01"), c.sprite);
  for (const char* n : kGiftNodes) {
    const bool want = std::find_if(c.shown.begin(), c.shown.end(), [&](const char* x) { return std::string(x) == n; }) !=
                      c.shown.end();
    EXPECT_EQ(s.shownIn("Room_01_01", n), want) << n;
  }
}

INSTANTIATE_TEST_SUITE_P(Table, HeronGifts, ::testing::ValuesIn(kGifts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HeronGiftsInPlay, CandyIceThenTheDrawingWhichLeavesTheInventory) {
  StageSession s(kScene);
  s.clear({1});
  s.hold({2, 26, 13});
  s.enter("Room_01_01");
  // A later gift offered early: its button is hidden, nothing changes.
  s.select(26);
  s.clearSounds();
  s.tapIn("Room_01_01", "Use_Fish");
  EXPECT_TRUE(s.sounds().empty());
  EXPECT_EQ(s.status(26), ItemStatus::Belonging);
  s.select(2);
  s.tapIn("Room_01_01", "Use_Fish");
  s.driver.Advance(1.1f);
  s.select(26);
  s.tapIn("Room_01_01", "Use_Shrimp");
  EXPECT_EQ(s.status(11), ItemStatus::Belonging);  // the heron gives back the folded paper
  s.driver.Advance(1.2f);
  EXPECT_TRUE(s.shownIn("Room_01_01", "Use_Drawing"));
  EXPECT_FALSE(s.shownIn("Room_01_01", "BalloonShawl"));
  s.select(13);
  s.tapIn("Room_01_01", "Use_Drawing");
  EXPECT_EQ(s.status(13), ItemStatus::Used);
  EXPECT_FALSE(s.items().HaveItem(Item(13)));
  s.driver.Advance(1.1f);
  EXPECT_EQ(s.roomSprite("Room_01_01"), "heron/room_01_01_d");
}

// ---- The pump's lever --------------------------------------------------------

TEST(HeronPump, TheLeverSplashesOrFillsTheCupOnce) {
  StageSession s(kScene);
  s.used({22});
  s.clear({36});  // the handle fitted
  s.hold({23, 3});
  s.enter("Room_02_02_01");
  ASSERT_TRUE(s.shownIn("Room_02_02_01", "Lever/Tap_Lever"));
  s.select(3);  // not the cup: water only
  s.tapIn("Room_02_02_01", "Lever/Tap_Lever");
  EXPECT_EQ(s.roomSprite("Room_02_02_01"), "heron/pump_1");
  EXPECT_TRUE((s.plays("water") > 0));
  s.driver.Advance(1.0f);
  EXPECT_EQ(s.status(23), ItemStatus::Belonging);
  EXPECT_EQ(s.status(24), ItemStatus::None);
  s.select(23);
  s.tapIn("Room_02_02_01", "Lever/Tap_Lever");
  EXPECT_EQ(s.roomSprite("Room_02_02_01"), "heron/pump_cup_1");
  EXPECT_EQ(s.status(23), ItemStatus::Used);
  EXPECT_EQ(s.status(24), ItemStatus::Belonging);
  s.driver.Advance(1.2f);
  EXPECT_EQ(s.roomSprite("Room_02_02_01"), "heron/room_02_02_01_handle");
  s.tapIn("Room_02_02_01", "Lever/Tap_Lever");  // again: water, the cup stays full
  EXPECT_EQ(s.roomSprite("Room_02_02_01"), "heron/pump_1");
  EXPECT_EQ(s.status(24), ItemStatus::Belonging);
}

// ---- The picture cards ---------------------------------------------------------

TEST(HeronCards, EachTapTurnsOneAndEveryVisitStartsAtTheFirst) {
  StageSession s(kScene);
  s.enter("Room_02_02_02");
  std::vector<std::string> seen{s.roomSprite("Room_02_02_02")};
  for (int i = 0; i < 5; ++i) {
    s.tapIn("Room_02_02_02", "Tap_Cards");
    seen.push_back(s.roomSprite("Room_02_02_02"));
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"heron/cards_1", "heron/cards_2", "heron/cards_3", "heron/cards_4",
                                            "heron/cards_1", "heron/cards_2"}));
  s.enter("Room_02_02");
  s.enter("Room_02_02_02");
  EXPECT_EQ(s.roomSprite("Room_02_02_02"), "heron/cards_1");
}

// ---- The shelf wall shows what lies on the stands ------------------------------

struct CellCase {
  const char* name;
  int cell;  // LogicFlag005's value
  bool shown;
  const char* sprite;
};

const CellCase kCells[] = {
    {"Empty", 0, false, ""},
    {"Frog", 2, true, "heron/fig_main_frog"},           // Item003: the first picture
    {"Dragonfly", 4, true, "heron/fig_main_dragonfly"},  // Item005: the third
    {"TreatedAsEmpty", -1, false, ""},                   // the -1 a plate rewrites to 0
    {"NoPictureForIt", 1, false, ""},                    // Item002 has no picture on a stand
};

class HeronShelfWall : public ::testing::TestWithParam<CellCase> {};

TEST_P(HeronShelfWall, ShowsTheFigureOfEachCell) {
  const CellCase& c = GetParam();
  StageSession s(kScene);
  s.data().SaveFlagStatus(Flag(5), c.cell);
  s.enter("Room_03");
  EXPECT_EQ(s.shownIn("Room_03", "Deco_1"), c.shown);
  if (c.shown) {
    EXPECT_EQ(s.sprite(kRooms + "Room_03/Deco_1"), c.sprite);
  }
  EXPECT_FALSE(s.shownIn("Room_03", "Deco_2"));
  EXPECT_TRUE(s.shownIn("Room_03", "CabinetShut"));
  EXPECT_FALSE(s.shownIn("Room_03", "CabinetOpen"));
}

INSTANTIATE_TEST_SUITE_P(Table, HeronShelfWall, ::testing::ValuesIn(kCells),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The niche: the curtain falls again until the lamp is lit ---------------------

TEST(HeronNiche, CurtainClosedAgainOnTheNextVisitUntilTheMatch) {
  StageSession s(kScene);
  s.hold({31, 21});
  s.enter("Room_04_02");
  EXPECT_EQ(s.roomSprite("Room_04_02"), "heron/room_04_02");
  EXPECT_FALSE(s.shownIn("Room_04_02", "Use_Nail"));
  s.tapIn("Room_04_02", "Up_Curtain");
  EXPECT_EQ(s.roomSprite("Room_04_02"), "heron/room_04_02_open");
  EXPECT_FALSE(s.shownIn("Room_04_02", "Use_Match"));
  s.select(31);
  s.tapIn("Room_04_02", "Use_Nail");
  EXPECT_EQ(s.roomSprite("Room_04_02"), "heron/room_04_02_nailed");
  EXPECT_TRUE(s.shownIn("Room_04_02", "Use_Match"));
  s.enter("Room_04");
  s.enter("Room_04_02");
  EXPECT_EQ(s.roomSprite("Room_04_02"), "heron/room_04_02");
  EXPECT_TRUE(s.shownIn("Room_04_02", "Up_Curtain"));
  EXPECT_FALSE(s.shownIn("Room_04_02", "Use_Match"));
  s.tapIn("Room_04_02", "Up_Curtain");
  EXPECT_EQ(s.roomSprite("Room_04_02"), "heron/room_04_02_nailed");
  s.select(21);
  s.tapIn("Room_04_02", "Use_Match");
  s.driver.Advance(1.0f);
  EXPECT_EQ(s.roomSprite("Room_04_02"), "heron/bat_1");  // the bat flies at once
  s.enter("Room_04");
  EXPECT_EQ(s.roomSprite("Room_04"), "heron/room_04_after");
}

// ---- The tin box on the high shelf: use, get, use, get --------------------------

struct BoxCase {
  const char* name;
  std::vector<int> flags;     // 34: the hook used, 35: the screwdriver used
  std::vector<int> gotItems;  // 20: the matchbox, 31: the nail
  const char* sprite;
  const char* shown;  // the one button shown ("" none)
};

const BoxCase kBox[] = {
    {"OnTheShelf", {}, {}, "heron/room_05_02_shelf", "Use_Hook"},
    {"Fallen", {34}, {}, "heron/room_05_02_fallen", "Get_Matchbox"},
    {"MatchboxTaken", {34}, {20}, "heron/room_05_02_nomatch", "Use_Driver"},
    {"Unscrewed", {34, 35}, {20}, "heron/room_05_02_unscrewed", "Get_Nail"},
    {"NailTaken", {34, 35}, {20, 31}, "heron/room_05_02_empty", ""},
};

class HeronTinBox : public ::testing::TestWithParam<BoxCase> {};

TEST_P(HeronTinBox, EachStepOnlyAfterTheOneBefore) {
  const BoxCase& c = GetParam();
  StageSession s(kScene);
  for (int f : c.flags) s.clear({f});
  for (int n : c.gotItems) s.data().SaveItemStatus(Item(n), ItemStatus::Used);
  s.enter("Room_05_02");
  EXPECT_EQ(s.roomSprite("Room_05_02"), c.sprite);
  for (const char* n : {"Use_Hook", "Get_Matchbox", "Use_Driver", "Get_Nail"})
    EXPECT_EQ(s.shownIn("Room_05_02", n), std::string(n) == c.shown) << n;
}

INSTANTIATE_TEST_SUITE_P(Table, HeronTinBox, ::testing::ValuesIn(kBox),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The wardrobe: opened on every visit ----------------------------------------

TEST(HeronWardrobe, OpensOntoTheShawlOrTheEmptyPegAndShutsAgain) {
  StageSession s(kScene);
  s.enter("Room_07_02");
  EXPECT_EQ(s.roomSprite("Room_07_02"), "heron/room_07_02");
  EXPECT_FALSE(s.shownIn("Room_07_02", "Get_Shawl"));
  s.tapIn("Room_07_02", "Open_Wardrobe");
  EXPECT_EQ(s.roomSprite("Room_07_02"), "heron/room_07_02_open");
  s.tapIn("Room_07_02", "Get_Shawl");
  EXPECT_EQ(s.status(14), ItemStatus::Belonging);
  EXPECT_EQ(s.roomSprite("Room_07_02"), "heron/room_07_02_empty");
  s.enter("Room_07");
  s.enter("Room_07_02");
  EXPECT_EQ(s.roomSprite("Room_07_02"), "heron/room_07_02");
  EXPECT_TRUE(s.shownIn("Room_07_02", "Open_Wardrobe"));
  s.tapIn("Room_07_02", "Open_Wardrobe");
  EXPECT_EQ(s.roomSprite("Room_07_02"), "heron/room_07_02_empty");
  EXPECT_FALSE(s.shownIn("Room_07_02", "Get_Shawl"));
}

// ---- One endless loop per showing, however often the room redraws --------------

template <class M>
struct Redraw : M {
  static void Again(M& room) { (room.*(&Redraw::UpdateScreen))(); }
};

struct LoopCase {
  const char* name;
  const char* room;
  std::vector<int> doneFlags;
  void (*redraw)(eng::Node&);
};

template <class M>
void RedrawRoom(eng::Node& node) {
  Redraw<M>::Again(*node.GetComponent<M>());
}

const LoopCase kLoops[] = {
    {"BatInTheLitNiche", "Room_04_02", {39}, &RedrawRoom<game::Heron_04_02_Manager>},
    {"LotusInTheBasin", "Room_06_03_02", {37}, &RedrawRoom<game::Heron_06_03_02_Manager>},
};

class HeronLoops : public ::testing::TestWithParam<LoopCase> {};

TEST_P(HeronLoops, ASecondRedrawLeavesTheOneLoopRunning) {
  const LoopCase& c = GetParam();
  StageSession s(kScene);
  for (int f : c.doneFlags) s.clear({f});
  s.driver.Advance(0.1f);
  eng::SequenceScheduler& sequences = eng::SequenceScheduler::Get();
  const std::size_t before = sequences.RunningCount();
  s.enter(c.room);
  EXPECT_EQ(sequences.RunningCount(), before + 1);
  eng::Node* node = s.driver.Find(kRooms + c.room);
  ASSERT_NE(node, nullptr);
  c.redraw(*node);
  c.redraw(*node);
  EXPECT_EQ(sequences.RunningCount(), before + 1);
  s.enter("Room_01");  // hidden: the loop stops
  EXPECT_EQ(sequences.RunningCount(), before);
}

INSTANTIATE_TEST_SUITE_P(Table, HeronLoops, ::testing::ValuesIn(kLoops),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The clear -------------------------------------------------------------------

bool ClearedInCollection() { return game::SaveStoreManager::Load<bool>("Heron", game::COLLECTION_FILE, false); }

TEST(HeronClear, TheKeyBoxOpensOnlyWithTheLogFoundThenTheEndingClears) {
  StageSession s(kScene);
  s.clear({1, 20, 21, 22, 23, 24});
  s.enter("Room_01_01");
  s.tapIn("Room_01_01", "Zoom_Logic");
  ASSERT_EQ(s.room(), "Room_01_01_02");
  const std::string input = "Lock/KeyBoxInput/";
  auto setMoons = [&] {
    for (auto [dial, taps] : std::vector<std::pair<const char*, int>>{{"Moon_1", 2}, {"Moon_2", 3}, {"Moon_3", 1}})
      for (int i = 0; i < taps; ++i) s.tapIn("Room_01_01_02", input + dial);
  };
  setMoons();
  s.clearSounds();
  s.tapIn("Room_01_01_02", input + "Box_Latch");  // the right moons, but the log not read yet
  EXPECT_TRUE((s.plays("incorrect") > 0));
  EXPECT_FALSE(s.data().IsClearFlag(Flag(15)));
  s.used({29});
  s.tapIn("Room_01_01_02", input + "Box_Latch");
  EXPECT_TRUE(s.data().IsClearFlag(Flag(15)));
  EXPECT_FALSE(s.shownIn("Room_01_01_02", "Lock/KeyBoxInput"));
  s.driver.Advance(4.4f);  // one frame short of the ending's end
  EXPECT_FALSE(ClearedInCollection());
  s.clearSounds();
  s.driver.Advance(0.3f);
  EXPECT_TRUE(ClearedInCollection());
  EXPECT_TRUE((s.plays("correct") > 0));
  EXPECT_TRUE(s.visible(kClearDialog));
  EXPECT_EQ(s.room(), "Room_01_01_02");  // no move: the destination is not used
  // Seen again after the clear: the box stands open, its dials gone.
  s.enter("Room_01_01");
  s.enter("Room_01_01_02");
  EXPECT_TRUE(s.shownIn("Room_01_01_02", "Lock/Solved/Opened"));
  EXPECT_FALSE(s.shownIn("Room_01_01_02", "Lock/KeyBoxInput"));
}

// The app stopped while the ending played: the box is saved open but the clear
// was never recorded. The next visit plays the ending again, over the open box,
// and records the clear; once recorded, visits only show the box open.
TEST(HeronClear, AnEndingCutShortPlaysAgainAndClears) {
  StageSession s(kScene);
  s.clear({1, 20, 21, 22, 23, 24, 15});
  s.used({29});
  ASSERT_FALSE(ClearedInCollection());
  s.enter("Room_01_01");
  s.tapIn("Room_01_01", "Zoom_Logic");
  ASSERT_EQ(s.room(), "Room_01_01_02");
  EXPECT_EQ(s.roomSprite("Room_01_01_02"), "heron/end_1");
  EXPECT_FALSE(s.shownIn("Room_01_01_02", "Lock/Solved/Opened"));  // the frames are not hidden under it
  EXPECT_FALSE(s.shownIn("Room_01_01_02", "Lock/KeyBoxInput"));
  s.driver.Advance(4.8f);
  EXPECT_TRUE(ClearedInCollection());
  EXPECT_TRUE(s.visible(kClearDialog));
  s.enter("Room_01_01");
  s.enter("Room_01_01_02");
  EXPECT_EQ(s.roomSprite("Room_01_01_02"), "heron/room_01_01_02");
  EXPECT_TRUE(s.shownIn("Room_01_01_02", "Lock/Solved/Opened"));
}

}  // namespace
