// Finch's own room behaviours on the real scene: the opening and the Fortune
// Finch's chain of wishes, the two containers that stay open for someone
// coming back from inside, the washstand's tap, the carousel's two horses,
// the peep-show viewer, the steam's order, the ladder box and the clear.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "finch_test_support.h"
#include "game/core/save_store_manager.h"

using namespace finch;

namespace {

const std::string kBooth = "Room_01_01";
const std::string kBalloon = kRooms + kBooth + "/Balloon";

bool ClearedInCollection() { return game::SaveStoreManager::Load<bool>("Finch", game::COLLECTION_FILE, false); }

// ---- The opening in the booth ---------------------------------------------

TEST(FinchOpening, PlaysOnceAndEndsWithTheToken) {
  const auto dir = std::filesystem::temp_directory_path() / ("finch_opening_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  {
    Session s(dir, true, false);  // Start: the game opens in the booth, and the opening plays
    EXPECT_EQ(s.room(), kBooth);
    EXPECT_EQ(s.roomSprite(kBooth), "finch/op_1");
    EXPECT_FALSE(s.visible(kCommonUI));
    EXPECT_TRUE(s.shownIn(kBooth, "CaptionSwitch/Caption"));  // the goal, in words
    EXPECT_EQ(s.data().GetBelongingItem(0), ItemTypes::None);
    s.driver.Advance(3.0f);
    EXPECT_EQ(s.data().GetBelongingItem(0), Item(1));
    EXPECT_TRUE(s.data().IsClearFlag(Flag(1)));
    EXPECT_EQ(s.roomSprite(kBooth), "finch/room_01_01_no1");
    EXPECT_TRUE(s.visible(kCommonUI));
    s.driver.Advance(0.6f);
    EXPECT_FALSE(s.shownIn(kBooth, "CaptionSwitch/Caption"));
    // Out and in again: only a redraw.
    s.enter("Room_01");
    s.enter(kBooth);
    EXPECT_EQ(s.roomSprite(kBooth), "finch/room_01_01_no1");
    EXPECT_TRUE(s.visible(kCommonUI));
    EXPECT_FALSE(s.shownIn(kBooth, "CaptionSwitch/Caption"));
  }
  {
    Session again(dir);  // Continue after a restart: no second opening, no second token
    EXPECT_EQ(again.roomSprite(kBooth), "finch/room_01_01_no1");
    EXPECT_TRUE(again.visible(kCommonUI));
    EXPECT_EQ(again.data().GetItemStatus(Item(1)), ItemStatus::Belonging);
    EXPECT_EQ(again.data().GetBelongingItem(1), ItemTypes::None);
  }
  std::filesystem::remove_all(dir);
}

// ---- The Fortune Finch's six cases ----------------------------------------

struct TalkCase {
  const char* name;
  std::vector<int> used;    // items used before the talk (a gift used was given)
  std::vector<int> got;     // items held before the talk
  bool boxShown;            // LogicFlag002 before the talk
  int balloonBefore;        // the wish shown before the talk; -1: no balloon
  int gift;                 // the item given, 0 none
  bool showsBox;            // the talk sets LogicFlag002
  const char* firstFrame;   // the talk's first frame, empty when nothing happens
};

const TalkCase kTalks[] = {
    {"TokenHeldNothingWaiting", {}, {1}, false, 0, 0, false, ""},
    {"TokenUsedGivesTheBulb", {1}, {}, false, -1, 2, false, "finch/gift_1"},
    {"BulbUsedGivesTheBoot", {1, 2}, {}, false, -1, 3, false, "finch/gift_1"},
    {"BootUsedGivesTheClapper", {1, 2, 3}, {}, false, -1, 4, false, "finch/gift_1"},
    {"ClapperUsedGivesTheSongCard", {1, 2, 3, 4}, {}, false, -1, 5, false, "finch/gift_1"},
    {"SongCardHeldNothingWaiting", {1, 2, 3, 4}, {5}, false, 4, 0, false, ""},
    {"SongCardUsedShowsTheBox", {1, 2, 3, 4, 5}, {}, false, -1, 0, true, "finch/box_1"},
    {"BoxShownNothingMore", {1, 2, 3, 4, 5}, {}, true, -1, 0, false, ""},
};

class FinchTalk : public ::testing::TestWithParam<TalkCase> {};

TEST_P(FinchTalk, TheFirstCaseThatAppliesAndOnlyIt) {
  const TalkCase& c = GetParam();
  Session s;
  s.clear({1});
  for (int u : c.used) s.data().SaveItemStatus(Item(u), ItemStatus::Used);
  for (int g : c.got) s.items().AddItem(Item(g));
  if (c.boxShown) s.clear({2});
  s.enter("Room_01");
  s.enter(kBooth);
  EXPECT_EQ(s.visible(kBalloon), c.balloonBefore >= 0);
  if (c.balloonBefore >= 0) {
    EXPECT_EQ(s.sprite(kBalloon + "/Wish"), "finch/wish_" + std::to_string(c.balloonBefore));
  }
  EXPECT_EQ(s.shownIn(kBooth, "Talk_Finch"), !c.boxShown);
  if (c.boxShown) return;  // nothing to tap: the box is out
  s.clearSounds();
  s.tapIn(kBooth, "Talk_Finch");
  if (*c.firstFrame == '\0') {
    EXPECT_TRUE(s.sounds().empty());
    EXPECT_FALSE(s.data().IsClearFlag(Flag(2)));
    return;
  }
  EXPECT_TRUE(s.played("bird"));
  EXPECT_EQ(s.roomSprite(kBooth), c.firstFrame);
  EXPECT_FALSE(s.visible(kBalloon));  // hidden while it moves
  if (c.gift) {
    EXPECT_EQ(s.data().GetItemStatus(Item(c.gift)), ItemStatus::Belonging);  // given at once
  }
  EXPECT_EQ(s.data().IsClearFlag(Flag(2)), c.showsBox);
  s.driver.Advance(2.0f);
  if (c.gift && c.gift < 5) {
    // The balloon shows the next wish: the one for the gift just given.
    EXPECT_TRUE(s.visible(kBalloon));
    EXPECT_EQ(s.sprite(kBalloon + "/Wish"), "finch/wish_" + std::to_string(c.gift - 1));
  }
  if (c.gift == 5) {
    EXPECT_TRUE(s.visible(kBalloon));
    EXPECT_EQ(s.roomSprite(kBooth), "finch/room_01_01_no2");
  }
  if (c.showsBox) {
    EXPECT_EQ(s.roomSprite(kBooth), "finch/room_01_01_no3");
    EXPECT_TRUE(s.shownIn(kBooth, "Zoom_Box"));
    EXPECT_FALSE(s.shownIn(kBooth, "Talk_Finch"));
    EXPECT_FALSE(s.visible(kBalloon));
  }
}

INSTANTIATE_TEST_SUITE_P(Table, FinchTalk, ::testing::ValuesIn(kTalks),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FinchWall, TheArchLightsALampForEachGift) {
  Session s;
  s.clear({1});
  const std::vector<std::pair<int, std::string>> steps = {
      {2, "finch/room_01_no2"}, {3, "finch/room_01_no3"}, {4, "finch/room_01_no4"}, {5, "finch/room_01_no5"}};
  s.enter("Room_01");
  EXPECT_EQ(s.roomSprite("Room_01"), "finch/room_01_no1");
  for (const auto& [gift, picture] : steps) {
    s.data().SaveItemStatus(Item(gift), ItemStatus::Used);  // given (and used) counts as got
    s.enter("Room_02");
    s.enter("Room_01");
    EXPECT_EQ(s.roomSprite("Room_01"), picture) << gift;
  }
  s.clear({2});
  s.enter("Room_02");
  s.enter("Room_01");
  EXPECT_EQ(s.roomSprite("Room_01"), "finch/room_01_no6");
}

// ---- Containers that stay open for someone coming back from inside ---------

struct ContainerCase {
  const char* name;
  const char* room;
  const char* inner;  // the close-up inside it
  const char* from;   // the room entered from
  std::vector<int> flags;
  std::vector<int> used;
  const char* sprite;
  bool openShown, innerShown;
};

const ContainerCase kContainers[] = {
    {"LockerLocked", "Room_06_04", "Zoom_BoxShelf", "Room_06", {}, {}, "finch/room_06_04", false, false},
    {"LockerUnlockedFromTheWall", "Room_06_04", "Zoom_BoxShelf", "Room_06", {12}, {}, "finch/room_06_04", true, false},
    {"LockerUnlockedFromTheShelf", "Room_06_04", "Zoom_BoxShelf", "Room_06_04_01", {12}, {}, "finch/room_06_04_open",
     false, true},
    {"LockerWithTheBootsPaired", "Room_06_04", "Zoom_BoxShelf", "Room_06_04_01", {12}, {3}, "finch/room_06_04_pair",
     false, true},
    // Coming back from its top shelf counts only once it is unlocked.
    {"LockerLockedFromTheShelf", "Room_06_04", "Zoom_BoxShelf", "Room_06_04_01", {}, {}, "finch/room_06_04", false,
     false},
    {"CupboardFromTheWall", "Room_07_03", "Zoom_Pipe", "Room_07", {}, {}, "finch/room_07_03", true, false},
    {"CupboardFromThePipe", "Room_07_03", "Zoom_Pipe", "Room_07_03_03", {}, {}, "finch/room_07_03_open", false, true},
    {"CupboardValveFreed", "Room_07_03", "Zoom_Pipe", "Room_07_03_03", {}, {12}, "finch/room_07_03_freed", false, true},
};

class FinchContainer : public ::testing::TestWithParam<ContainerCase> {};

TEST_P(FinchContainer, OpenExactlyWhenComingBackFromInside) {
  const ContainerCase& c = GetParam();
  const std::string open = std::string(c.room) == "Room_06_04" ? "Open_Locker" : "Open_Cupboard";
  Session s;
  s.clear({1});
  for (int f : c.flags) s.clear({f});
  for (int u : c.used) s.used({u});
  s.enter(c.from);
  s.enter(c.room);
  EXPECT_EQ(s.roomSprite(c.room), c.sprite);
  EXPECT_EQ(s.shownIn(c.room, open), c.openShown);
  EXPECT_EQ(s.shownIn(c.room, c.inner), c.innerShown);
  if (!c.openShown) return;
  s.clearSounds();
  s.tapIn(c.room, open);
  EXPECT_TRUE(s.shownIn(c.room, c.inner));
  EXPECT_FALSE(s.shownIn(c.room, open));
  // The locker opens silently; the cupboard has its door's sound.
  EXPECT_EQ(s.sounds().empty(), open == "Open_Locker");
}

INSTANTIATE_TEST_SUITE_P(Table, FinchContainer, ::testing::ValuesIn(kContainers),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FinchLocker, TheBootGoesInOnlyWhenTheLockerIsOpen) {
  Session s;
  s.clear({1, 12});
  s.hold({3});
  s.enter("Room_06");
  s.enter("Room_06_04");
  EXPECT_FALSE(s.shownIn("Room_06_04", "Use_Boot"));
  s.tapIn("Room_06_04", "Open_Locker");
  ASSERT_TRUE(s.shownIn("Room_06_04", "Use_Boot"));
  s.select(3);
  s.tapIn("Room_06_04", "Use_Boot");
  EXPECT_EQ(s.data().GetItemStatus(Item(3)), ItemStatus::Used);
  EXPECT_EQ(s.roomSprite("Room_06_04"), "finch/room_06_04_pair");
  EXPECT_FALSE(s.shownIn("Room_06_04", "Use_Boot"));
}

// ---- The washstand's tap ----------------------------------------------------

struct TapCase {
  const char* name;
  bool wheelOn;      // Item015 used: the water runs
  bool pennySelected;
  const char* sound;
  const char* firstFrame;
  bool washed;       // Item013 became Item016
};

const TapCase kTaps[] = {
    {"DrySqueaks", false, false, "item", "finch/tap_dry", false},
    {"DryWithThePennyStillSqueaks", false, true, "item", "finch/tap_dry", false},
    {"RunningWater", true, false, "water", "finch/tap_run_1", false},
    {"RunningWaterWashesThePenny", true, true, "water", "finch/tap_wash_1", true},
};

class FinchTap : public ::testing::TestWithParam<TapCase> {};

TEST_P(FinchTap, AlwaysAnswersWithItsOwnSound) {
  const TapCase& c = GetParam();
  Session s;
  s.clear({1});
  if (c.wheelOn) s.used({15});
  s.hold({13});
  s.enter("Room_07_03_02");
  if (c.pennySelected) s.select(13);
  s.clearSounds();
  s.tapIn("Room_07_03_02", "Tap");
  EXPECT_EQ(s.sounds(), (std::vector<std::string>{c.sound}));
  EXPECT_EQ(s.roomSprite("Room_07_03_02"), c.firstFrame);
  EXPECT_EQ(s.data().GetItemStatus(Item(13)), c.washed ? ItemStatus::Used : ItemStatus::Belonging);
  EXPECT_EQ(s.data().GetItemStatus(Item(16)), c.washed ? ItemStatus::Belonging : ItemStatus::None);
  if (c.washed) {
    EXPECT_EQ(s.data().GetBelongingItem(0), Item(16));  // in the penny's own slot
  }
  s.driver.Advance(1.5f);
  EXPECT_EQ(s.roomSprite("Room_07_03_02"), "finch/room_07_03_02");
}

INSTANTIATE_TEST_SUITE_P(Table, FinchTap, ::testing::ValuesIn(kTaps),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The carousel's two horses, in either order ---------------------------

class FinchCarousel : public ::testing::TestWithParam<std::vector<int>> {};

TEST_P(FinchCarousel, SecondHorseTurnsItAndLeavesForTheCounter) {
  const std::vector<int> order = GetParam();
  const std::string room = "Room_03_01_01";
  const auto horse = [](int n) { return std::string(n == 9 ? "Horse_BrassHolder/Horse_Brass" : "Horse_PlumHolder/Horse_Plum"); };
  Session s;
  s.clear({1});
  s.used({7});  // the cap is off the carousel
  s.hold({order[0], order[1], 2});
  s.enter("Room_03_01");
  s.enter(room);
  EXPECT_EQ(s.roomSprite(room), "finch/room_03_01_01");
  // Anything but a horse: nothing at all.
  s.select(2);
  s.clearSounds();
  s.tapIn(room, "Use_Horse");
  EXPECT_TRUE(s.sounds().empty());
  EXPECT_EQ(s.data().GetItemStatus(Item(2)), ItemStatus::Belonging);

  s.select(order[0]);
  s.tapIn(room, "Use_Horse");
  EXPECT_EQ(s.data().GetItemStatus(Item(order[0])), ItemStatus::Used);
  EXPECT_EQ(s.room(), room);
  EXPECT_EQ(s.roomSprite(room), "finch/room_03_01_01");
  s.driver.Advance(0.1f);
  EXPECT_TRUE(s.shownIn(room, horse(order[0])));  // the first horse stands on its pole
  EXPECT_FALSE(s.shownIn(room, horse(order[1])));
  EXPECT_TRUE(s.shownIn(room, "Use_Horse"));

  s.select(order[1]);
  s.tapIn(room, "Use_Horse");
  EXPECT_EQ(s.roomSprite(room), "finch/carousel_spin_1");  // it turns
  s.driver.Advance(2.2f);
  EXPECT_EQ(s.room(), "Room_03_01");
  EXPECT_EQ(s.roomSprite("Room_03_01"), "finch/room_03_01_full");
  EXPECT_TRUE(s.shownIn("Room_03_01", "Spin"));
  EXPECT_FALSE(s.shownIn("Room_03_01", "Zoom_Carousel"));
  // Its base drawer sprang open with the kiosk's key.
  EXPECT_TRUE(s.shownIn("Room_03_01", "HorseGate/Both/Drawer/KeyIn"));
  s.tapIn("Room_03_01", "HorseGate/Both/Drawer/Get_Key");
  EXPECT_EQ(s.data().GetItemStatus(Item(11)), ItemStatus::Belonging);
  EXPECT_TRUE(s.shownIn("Room_03_01", "HorseGate/Both/Drawer/KeyOut"));
}

INSTANTIATE_TEST_SUITE_P(Orders, FinchCarousel, ::testing::Values(std::vector<int>{9, 10}, std::vector<int>{10, 9}),
                         [](const auto& info) { return "Item0" + std::to_string(info.param[0]) + "First"; });

// The spin's front lamp: coral, brass, teal, plum (the capsule panel's code).
TEST(FinchCarousel, TheSpinLightsTheLampInTheColoursOfTheHorses) {
  Session s;
  s.clear({1});
  s.used({7, 9, 10});
  s.enter("Room_03_01");
  std::vector<std::string> seen;
  s.tapIn("Room_03_01", "Spin");
  for (int i = 0; i < 4; ++i) {
    seen.push_back(s.roomSprite("Room_03_01"));
    s.driver.Advance(0.4f);
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"finch/spin_1", "finch/spin_2", "finch/spin_3", "finch/spin_4"}));
}

// ---- The peep-show viewer --------------------------------------------------

TEST(FinchViewer, TapsTurnTheCardsAndEveryLookStartsAtTheFirst) {
  Session s;
  s.clear({1});
  const std::string room = "Room_03_03_01";
  s.enter("Room_03_03");
  s.enter(room);
  std::vector<std::string> seen{s.roomSprite(room)};
  for (int i = 0; i < 6; ++i) {
    s.tapIn(room, "Turn_Card");
    seen.push_back(s.roomSprite(room));
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"finch/viewer_card_1", "finch/viewer_card_2", "finch/viewer_card_3",
                                             "finch/viewer_card_4", "finch/viewer_card_5", "finch/viewer_card_1",
                                             "finch/viewer_card_2"}));
  s.enter("Room_03_03");
  s.enter(room);
  EXPECT_EQ(s.roomSprite(room), "finch/viewer_card_1");
}

// ---- The steam organ: steam only after the fire, in the tune's order -------

TEST(FinchOrgan, SteamRisesFromTheWhistlesInTheTunesOrderOnlyOnceLit) {
  Session s;
  s.clear({1, 18});
  s.hold({20});
  const std::string room = "Room_07_01";
  auto shown = [&] {
    std::vector<int> out;
    for (int k = 1; k <= 4; ++k)
      if (s.shownIn(room, "Puff_" + std::to_string(k) + "/Steam")) out.push_back(k);
    return out;
  };
  s.enter(room);
  s.driver.Advance(3.0f);
  EXPECT_TRUE(shown().empty());  // cold: no steam
  s.select(20);
  s.tapIn(room, "BurnerGate/Ready/Use_Burner");
  EXPECT_TRUE(s.data().IsClearFlag(Flag(19)));
  s.driver.Advance(3.0f);
  EXPECT_TRUE(shown().empty());  // right after the fire only a redraw
  s.enter("Room_07");
  s.enter(room);
  s.driver.Advance(0.55f);
  EXPECT_EQ(shown(), (std::vector<int>{3}));
  s.driver.Advance(1.5f);
  EXPECT_EQ(shown(), (std::vector<int>{1, 3}));
  s.driver.Advance(1.5f);
  EXPECT_EQ(shown(), (std::vector<int>{1, 3, 4}));
  s.driver.Advance(1.5f);
  EXPECT_EQ(shown(), (std::vector<int>{1, 2, 3, 4}));
}

// ---- The ladder box and the ship's bell -----------------------------------

TEST(FinchShed, TheLadderIsGivenWithTheSolvedFlagAndTheBellWaitsForIt) {
  Session s;
  s.clear({1, 22, 15});
  s.hold({4});
  s.enter("Room_09_02_02");
  EXPECT_EQ(s.roomSprite("Room_09_02_02"), "finch/room_09_02_02");
  EXPECT_TRUE(s.shownIn("Room_09_02_02", "Zoom_LadderBox"));
  EXPECT_FALSE(s.shownIn("Room_09_02_02", "BellGate/Ready/Use_Bell"));  // the box is in the way
  s.enter("Room_09_02_02_01");
  s.driver.Advance(0.1f);
  for (auto [fish, taps] : std::vector<std::pair<int, int>>{{1, 2}, {3, 1}})
    for (int i = 0; i < taps; ++i) s.tapIn("Room_09_02_02_01", "BoxInput/Fish_" + std::to_string(fish));
  s.play("expect dial " + kRooms + "Room_09_02_02_01/BoxInput/Fish_1 2");
  s.play("expect dial " + kRooms + "Room_09_02_02_01/BoxInput/Fish_2 0");
  s.play("expect dial " + kRooms + "Room_09_02_02_01/BoxInput/Fish_3 1");
  s.tapIn("Room_09_02_02_01", "BoxInput/Box_Latch");
  EXPECT_TRUE(s.data().IsClearFlag(Flag(16)));
  // Given in the same tap as the flag, so a stop while the box opens loses
  // nothing.
  EXPECT_EQ(s.data().GetItemStatus(Item(21)), ItemStatus::Belonging);
  s.driver.Advance(1.1f);
  EXPECT_EQ(s.room(), "Room_09_02_02");
  EXPECT_EQ(s.roomSprite("Room_09_02_02"), "finch/room_09_02_02_bell");
  EXPECT_FALSE(s.shownIn("Room_09_02_02", "Zoom_LadderBox"));
  ASSERT_TRUE(s.shownIn("Room_09_02_02", "BellGate/Ready/Use_Bell"));
  s.select(4);
  s.tapIn("Room_09_02_02", "BellGate/Ready/Use_Bell");
  s.driver.Advance(1.1f);
  EXPECT_EQ(s.roomSprite("Room_09_02_02"), "finch/room_09_02_02_rung");
}

// ---- The clear --------------------------------------------------------------

TEST(FinchClear, NineOClockOpensTheBoxRecordsTheClearAndShowsTheDialog) {
  Session s;
  s.clear({1, 2});
  s.enter(kBooth);
  s.enter("Room_01_01_01");
  const std::string room = "Room_01_01_01";
  // A wrong time: "incorrect", nothing else.
  s.clearSounds();
  s.tapIn(room, "BoxInput/Box_Latch");
  EXPECT_TRUE(s.played("incorrect"));
  EXPECT_FALSE(s.data().IsClearFlag(Flag(20)));
  for (int i = 0; i < 9; ++i) s.tapIn(room, "BoxInput/Knob_Hour");
  for (int i = 0; i < 3; ++i) s.tapIn(room, "BoxInput/Knob_Minute");
  s.tapIn(room, "BoxInput/Box_Latch");
  EXPECT_TRUE(s.data().IsClearFlag(Flag(20)));
  EXPECT_FALSE(s.shownIn(room, "BoxInput"));
  EXPECT_FALSE(ClearedInCollection());  // not before the ending has played
  s.clearSounds();
  s.driver.Advance(2.8f);
  EXPECT_TRUE(s.played("correct"));
  EXPECT_TRUE(ClearedInCollection());
  EXPECT_TRUE(s.visible("/GameView/Game/Dialogs/ClearDialog"));
  EXPECT_EQ(s.room(), room);  // the ending stays where it is
  EXPECT_EQ(s.roomSprite(room), "finch/end_4");
}

}  // namespace
