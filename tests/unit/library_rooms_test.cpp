// The compound room behaviours of the library rooms on the test stage: how
// each redraws from the saved state, the plain use spot in its four kinds,
// and the endless animation.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui.h"
#include "game/core/enums.h"
#include "game/rooms/event_button.h"
#include "game_test_support.h"

using namespace teststage;
using game::Flag;
using game::Item;
using game::ItemStatus;
using game::ItemTypes;
using game::LogicFlags;
using game::LogicStatus;

namespace {

const std::string kLib = kRooms + "Library/";

void Enter(Session& s, const std::string& room) {
  game::Room* r = s.driver.Get<game::Room>(kLib + room);
  ASSERT_NE(r, nullptr) << room;
  s.rooms().MoveRoom(r);
}

std::string SpriteOf(Session& s, const std::string& path) {
  eng::Image* image = s.driver.Get<eng::Image>(path);
  return image ? image->sprite.path : "(no image)";
}

bool Played(Session& s, const std::string& name) {
  auto h = s.sounds();
  return std::find(h.begin(), h.end(), name) != h.end();
}

// One saved state, the room shown on it, and what it must look like.
struct RedrawCase {
  const char* name;
  const char* room;
  std::vector<std::pair<ItemTypes, ItemStatus>> items;
  std::vector<LogicFlags> clear;
  const char* sprite;
  std::vector<const char*> shown;
  std::vector<const char*> hidden;
};

constexpr auto Held = ItemStatus::Belonging;
constexpr auto Used = ItemStatus::Used;

const RedrawCase kRedraws[] = {
    // Get after a flag: the lock leads to the dials until the flag is clear.
    {"GetAfterFlagLocked", "Room_06_02", {}, {}, "library/cabinet_locked", {"SafeZoom"}, {"Prize"}},
    {"GetAfterFlagOpen", "Room_06_02", {}, {Flag(10)}, "library/cabinet_item", {"Prize"}, {"SafeZoom"}},
    {"GetAfterFlagTaken", "Room_06_02", {{Item(22), Held}}, {Flag(10)}, "library/cabinet_empty", {}, {"Prize", "SafeZoom"}},
    // Use, then get: getting before the use is impossible.
    {"GetAfterUseBefore", "Room_04_02", {}, {}, "library/panel_locked", {"Screw"}, {"Gem"}},
    {"GetAfterUseUsed", "Room_04_02", {{Item(7), Used}}, {}, "library/panel_open_gem", {"Gem"}, {"Screw"}},
    {"GetAfterUseGot", "Room_04_02", {{Item(7), Used}, {Item(8), Held}}, {}, "library/panel_open_empty", {}, {"Gem", "Screw"}},
    // Get, then use; the use is done by its used flag, not by the item.
    {"UseAfterGetBefore", "Room_04_03", {}, {}, "library/hook_item", {"Hanging"}, {"Hook"}},
    {"UseAfterGetGot", "Room_04_03", {{Item(9), Held}}, {}, "library/hook_empty", {"Hook"}, {"Hanging"}},
    {"UseAfterGetItemGoneFlagNot", "Room_04_03", {{Item(9), Held}, {Item(8), Used}}, {}, "library/hook_empty", {"Hook"}, {}},
    {"UseAfterGetUsed", "Room_04_03", {{Item(9), Held}}, {Flag(11)}, "library/hook_filled", {}, {"Hook", "Hanging"}},
    // Two uses in order.
    {"UseAfterUseBefore", "Room_04_04", {}, {}, "library/stand_empty", {"First"}, {"Second"}},
    {"UseAfterUseFirst", "Room_04_04", {{Item(9), Used}}, {}, "library/stand_one", {"Second"}, {"First"}},
    {"UseAfterUseBoth", "Room_04_04", {{Item(9), Used}, {Item(8), Used}}, {}, "library/stand_two", {}, {"First", "Second"}},
    // Use after a flag.
    {"UseAfterFlagCovered", "Room_06_03", {}, {}, "library/socket_covered", {"OrderZoom"}, {"Socket"}},
    {"UseAfterFlagOpen", "Room_06_03", {}, {Flag(14)}, "library/socket_open", {"Socket"}, {"OrderZoom"}},
    {"UseAfterFlagUsed", "Room_06_03", {{Item(22), Used}}, {Flag(14)}, "library/socket_filled", {}, {"Socket", "OrderZoom"}},
    // A flag after a use: the flag alone changes nothing.
    {"FlagAfterUseNothing", "Room_06_04", {}, {}, "library/frame_empty", {"Frame"}, {}},
    {"FlagAfterUseFlagOnly", "Room_06_04", {}, {Flag(15)}, "library/frame_empty", {"Frame"}, {}},
    {"FlagAfterUseUsedOnly", "Room_06_04", {{Item(21), Used}}, {}, "library/frame_filled", {}, {"Frame"}},
    {"FlagAfterUseBoth", "Room_06_04", {{Item(21), Used}}, {Flag(15)}, "library/frame_glow", {}, {"Frame"}},
    // Talk before use: the hands and the balloon come with the talk.
    {"TalkBefore", "Room_05_01", {}, {}, "library/person", {"Person"}, {"Balloon", "Hands"}},
    {"TalkDone", "Room_05_01", {}, {Flag(12)}, "library/person", {"Balloon", "Hands"}, {"Person"}},
    {"TalkGiven", "Room_05_01", {{Item(11), Used}}, {Flag(12)}, "library/person_happy", {}, {"Balloon", "Hands", "Person"}},
    // A door: unlocked, the open button (scene data: after the use) leads through.
    {"DoorLocked", "Room_05_02", {}, {}, "library/door_locked", {"Keyhole"}, {"Open"}},
    {"DoorUnlocked", "Room_05_02", {{Item(5), Used}}, {Flag(13)}, "library/door_unlocked", {"Open"}, {"Keyhole"}},
    // A puzzle and its prize in one view.
    {"LogicPrizeLocked", "Room_06_05", {}, {}, "library/chest_locked", {"Input"}, {"Prize"}},
    {"LogicPrizeSolved", "Room_06_05", {}, {Flag(16)}, "library/chest_item", {"Prize"}, {"Input"}},
    {"LogicPrizeTaken", "Room_06_05", {{Item(21), Held}}, {Flag(16)}, "library/chest_empty", {}, {"Prize", "Input"}},
    // Sort with a prize: plates until solved, then the prize.
    {"SortPrizeOpen", "Room_07_05", {}, {}, "library/scale_plates", {"Plate1", "Plate2"}, {"Prize"}},
    {"SortPrizeSolved", "Room_07_05", {}, {Flag(19)}, "library/scale_open_item", {"Prize"}, {"Plate1", "Plate1Item"}},
    {"SortPrizeTaken", "Room_07_05", {{Item(20), Held}}, {Flag(19)}, "library/scale_open_empty", {}, {"Prize", "Plate2"}},
    // A room whose objects follow flags.
    {"FlagObjectsNone", "Room_04", {}, {}, "library/room_04", {"LampOff"}, {"LampOn", "OrderMark"}},
    {"FlagObjectsOne", "Room_04", {}, {Flag(10)}, "library/room_04", {"LampOn"}, {"LampOff", "OrderMark"}},
    {"FlagObjectsOther", "Room_04", {}, {Flag(14)}, "library/room_04", {"LampOff", "OrderMark"}, {"LampOn"}},
};

class LibraryRedraw : public ::testing::TestWithParam<RedrawCase> {};

TEST_P(LibraryRedraw, ShowsTheSavedState) {
  const RedrawCase& c = GetParam();
  Session s;
  s.play("enter game");
  for (auto [item, status] : c.items) s.data().SaveItemStatus(item, status);
  for (LogicFlags flag : c.clear) s.data().SaveFlagStatus(flag, LogicStatus::Clear);
  Enter(s, c.room);
  const std::string room = kLib + c.room;
  EXPECT_EQ(SpriteOf(s, room), c.sprite);
  for (const char* n : c.shown) EXPECT_TRUE(s.visible(room + "/" + n)) << n << " should be shown";
  for (const char* n : c.hidden) EXPECT_FALSE(s.visible(room + "/" + n)) << n << " should be hidden";
}

INSTANTIATE_TEST_SUITE_P(Table, LibraryRedraw, ::testing::ValuesIn(kRedraws),
                         [](const auto& info) { return std::string(info.param.name); });

// The plain use spot with each combination of RemoveItem and UsedFlag, all
// for Item012 (Room_08_01 to Room_08_04).
struct UseCase {
  const char* room;
  LogicFlags usedFlag;
  bool keepsItem;
  bool reachesAfter;
};

class LibraryUseKinds : public ::testing::TestWithParam<UseCase> {};

TEST_P(LibraryUseKinds, UseChangesWhatTheKindSays) {
  const UseCase& c = GetParam();
  Session s;
  s.play("enter game");
  s.items().AddItem(Item(12));
  s.items().AddItem(Item(13));
  Enter(s, c.room);
  const std::string socket = kLib + c.room + "/Socket";
  // Nothing selected, then the wrong item: nothing at all, not even a sound.
  s.clearSounds();
  EXPECT_EQ(s.driver.Tap(socket), "");
  EXPECT_EQ(s.driver.Tap(Slot(1)), "");
  s.clearSounds();
  EXPECT_EQ(s.driver.Tap(socket), "");
  EXPECT_FALSE(Played(s, "input"));
  EXPECT_TRUE(s.data().BelongItem(Item(12)));

  EXPECT_EQ(s.driver.Tap(Slot(0)), "");
  EXPECT_EQ(s.driver.Tap(socket), "");
  EXPECT_TRUE(Played(s, "input"));
  EXPECT_EQ(s.data().GetBelongingItem(0) == Item(12), c.keepsItem);
  EXPECT_EQ(s.data().UsedItem(Item(12)), !c.keepsItem);
  if (c.usedFlag != LogicFlags::None) {
    EXPECT_TRUE(s.data().IsClearFlag(c.usedFlag));
  }
  EXPECT_EQ(SpriteOf(s, kLib + c.room), c.reachesAfter ? "library/socket_after" : "library/socket_before");
  EXPECT_EQ(s.visible(socket), !c.reachesAfter);
  if (!c.reachesAfter) {
    // Nothing recorded the use, so it can be repeated (still selected).
    s.clearSounds();
    EXPECT_EQ(s.items().GetSelectedItem(), Item(12));
    EXPECT_EQ(s.driver.Tap(socket), "");
    EXPECT_TRUE(Played(s, "input"));
  }
}

INSTANTIATE_TEST_SUITE_P(Table, LibraryUseKinds,
                         ::testing::Values(UseCase{"Room_08_01", LogicFlags::None, false, true},
                                           UseCase{"Room_08_02", Flag(21), false, true},
                                           UseCase{"Room_08_03", Flag(22), true, true},
                                           UseCase{"Room_08_04", LogicFlags::None, true, false}),
                         [](const auto& info) { return std::string(info.param.room); });

TEST(LibraryRooms, GetRoomWithoutFramesRedrawsWithinTheTap) {
  Session s;
  s.play("enter game");
  s.rooms().MoveRoom(s.roomAt("Room_02_01"));
  EXPECT_EQ(s.driver.Tap(kRooms + "Room_02_01/Coin"), "");
  EXPECT_TRUE(s.data().BelongItem(kCoin));
  EXPECT_FALSE(s.visible(kRooms + "Room_02_01/CoinPicture"));
  EXPECT_TRUE(s.visible(kCommonUI));
}

// The tin's spot tapped while the tin is held (its spot is hidden then, so
// the tap comes from code): the sound and the frames play, the inventory
// stays as it is and nothing is written.
TEST(LibraryRooms, PickUpTapForAnItemAlreadyHeldPlaysButChangesNothing) {
  Session s;
  s.play("enter game\ntap " + kArrows + "RightArrow");
  s.items().AddItem(kCoin);
  s.items().AddItem(kTin);
  int* writes = s.countWrites();
  s.clearSounds();
  s.driver.Get<game::EventButton>(kRooms + "Room_02/Tin")->OnClicked();
  EXPECT_TRUE(Played(s, "pickup"));
  EXPECT_FALSE(s.visible(kCommonUI)) << "the pick-up frames play";
  s.driver.Advance(1.0f);
  EXPECT_TRUE(s.visible(kCommonUI));
  EXPECT_EQ(s.data().GetBelongingItem(0), kCoin);
  EXPECT_EQ(s.data().GetBelongingItem(1), kTin);
  EXPECT_EQ(s.data().GetBelongingItem(2), ItemTypes::None);
  EXPECT_EQ(*writes, 0);
}

TEST(LibraryRooms, TalkThenGiveHidesTheBalloonDuringTheFrames) {
  Session s;
  s.play("enter game");
  s.items().AddItem(Item(11));
  Enter(s, "Room_05_01");
  const std::string room = kLib + "Room_05_01/";
  EXPECT_EQ(s.driver.Tap(room + "Person"), "");
  EXPECT_TRUE(s.data().IsClearFlag(Flag(12)));
  EXPECT_TRUE(s.visible(room + "Balloon"));
  EXPECT_EQ(s.driver.Tap(Slot(0)), "");
  EXPECT_EQ(s.driver.Tap(room + "Hands"), "");
  EXPECT_FALSE(s.visible(room + "Balloon"));
  EXPECT_EQ(SpriteOf(s, kLib + "Room_05_01"), "library/person_anim");
  s.driver.Advance(0.3f);
  EXPECT_EQ(SpriteOf(s, kLib + "Room_05_01"), "library/person_happy");
  EXPECT_FALSE(s.visible(room + "Balloon"));
}

TEST(LibraryRooms, EndlessAnimationLoopsWhileShownAndStopsWhenHidden) {
  Session s;
  s.play("enter game");
  Enter(s, "Room_05_02_01");
  const std::string room = kLib + "Room_05_02_01";
  // Frames of 0.2, 0.2 and 0.3 s, then the first again.
  EXPECT_EQ(SpriteOf(s, room), "library/fire1");
  s.driver.Advance(0.2f);
  EXPECT_EQ(SpriteOf(s, room), "library/fire2");
  s.driver.Advance(0.2f);
  EXPECT_EQ(SpriteOf(s, room), "library/fire3");
  s.driver.Advance(0.3f);
  EXPECT_EQ(SpriteOf(s, room), "library/fire1");
  EXPECT_TRUE(s.visible(kCommonUI));
  s.driver.Advance(0.2f);
  Enter(s, "Room_05");
  s.driver.Advance(1.0f);
  EXPECT_EQ(SpriteOf(s, room), "library/fire2");
  // Shown again, it starts over from the first frame.
  Enter(s, "Room_05_02_01");
  EXPECT_EQ(SpriteOf(s, room), "library/fire1");
}

TEST(LibraryRooms, DoorUseMovesThroughWithoutRedrawing) {
  Session s;
  s.play("enter game");
  s.items().AddItem(Item(5));
  Enter(s, "Room_05_02");
  EXPECT_EQ(s.driver.Tap(Slot(0)), "");
  EXPECT_EQ(s.driver.Tap(kLib + "Room_05_02/Keyhole"), "");
  s.driver.Advance(0.5f);
  EXPECT_EQ(s.room(), "Room_05_02_01");
  // The door's picture is still the last frame: the move replaced the redraw.
  EXPECT_EQ(SpriteOf(s, kLib + "Room_05_02"), "library/door_anim2");
}

}  // namespace
