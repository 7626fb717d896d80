// Sort puzzles on the test stage: laying, taking back and swapping items on
// plates, the -1 plate, the solution, and the full inventory.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui.h"
#include "game/core/enums.h"
#include "game_test_support.h"

using namespace teststage;
using game::Flag;
using game::Item;
using game::ItemTypes;
using game::LogicFlags;
using game::LogicStatus;

namespace {

const std::string kLib = kRooms + "Library/";
const std::string kShelf = kLib + "Room_07_03/";
// Room_07_03: answers Item013, Item014, Item015 on plates LogicFlag030..032.
const LogicFlags kPlate[] = {Flag(30), Flag(31), Flag(32)};
// A, B and C are the right items for the first, second and third plate; kDecoy is one the plates
// do not take.
constexpr ItemTypes A = Item(13), B = Item(14), C = Item(15), kDecoy = Item(12);

// Drives the shelf through taps and reads it back in two ways: plate() gives the saved state,
// picture() what the room shows. Indexes count from 0 and node names from 1, so tap(0) hits
// Plate1. The session is borrowed and must outlive it.
struct Shelf {
  Session& s;
  void enter() {
    s.rooms().MoveRoom(s.driver.Get<game::Room>(kLib + "Room_07_03"));
    s.driver.Frames(1);
  }
  int plate(int i) { return static_cast<int>(s.data().GetFlagStatus(kPlate[i])); }
  // Plate flag and item status go together: an item lying on a plate is Used, and belongs to the
  // player again once taken back. The tests call this before enter(), so the room is first shown
  // with the arrangement in place.
  void put(int i, ItemTypes item) {  // a saved arrangement
    s.data().SaveFlagStatus(kPlate[i], game::ToInt(item));
    s.data().SaveItemStatus(item, game::ItemStatus::Used);
  }
  void select(ItemTypes item) {
    for (int i = 0; i < 6; ++i)
      if (s.data().GetBelongingItem(i) == item) {
        ASSERT_EQ(s.driver.Tap(Slot(i)), "");
      }
    ASSERT_EQ(s.items().GetSelectedItem(), item);
  }
  void tap(int i) { ASSERT_EQ(s.driver.Tap(kShelf + "Plate" + std::to_string(i + 1)), ""); }
  std::string picture(int i) {
    const std::string p = kShelf + "Plate" + std::to_string(i + 1) + "Item";
    // A hidden picture gives an empty string, so a plate whose picture is hidden while the frames
    // run reads like one with nothing on it.
    return s.visible(p) ? s.driver.Get<eng::Image>(p)->sprite.path : "";
  }
};

std::vector<ItemTypes> Slots(Session& s) {
  std::vector<ItemTypes> out;
  for (int i = 0; i < 6; ++i) out.push_back(s.data().GetBelongingItem(i));
  return out;
}

TEST(PuzzleSort, SelectedItemSwapsWithThePlatesItem) {
  Session s;
  s.play("enter game");
  s.items().AddItem(B);
  Shelf shelf{s};
  shelf.put(0, A);
  shelf.enter();
  shelf.select(B);
  s.clearSounds();
  shelf.tap(0);
  EXPECT_EQ(shelf.plate(0), game::ToInt(B));
  EXPECT_TRUE(s.data().BelongItem(A));
  EXPECT_TRUE(s.data().UsedItem(B));
  // A took the first free slot before B left its own.
  EXPECT_EQ(Slots(s), (std::vector<ItemTypes>{ItemTypes::None, A, ItemTypes::None, ItemTypes::None, ItemTypes::None,
                                              ItemTypes::None}));
  EXPECT_EQ(s.sounds(), std::vector<std::string>{"drawer"});
  // The plate's own picture of B (answer position 1).
  EXPECT_EQ(shelf.picture(0), "library/shelf_plate1_b");
}

TEST(PuzzleSort, TakingBackWithNothingSelectedEmptiesThePlate) {
  Session s;
  s.play("enter game");
  Shelf shelf{s};
  shelf.put(1, C);
  shelf.enter();
  // C is the answer of the third plate, yet it can lie here: a wrong item shows like a right one,
  // with a picture made for this plate.
  EXPECT_EQ(shelf.picture(1), "library/shelf_plate2_c");
  shelf.tap(1);
  EXPECT_EQ(shelf.plate(1), 0);
  EXPECT_TRUE(s.data().BelongItem(C));
  EXPECT_EQ(shelf.picture(1), "");
}

TEST(PuzzleSort, EmptyPlateIgnoresNothingSelectedAndForeignItems) {
  Session s;
  s.play("enter game");
  s.items().AddItem(kDecoy);
  Shelf shelf{s};
  shelf.enter();
  // Counting starts once the room is entered, so the zero below covers both taps and the selection
  // between them.
  int* writes = s.countWrites();
  s.clearSounds();
  shelf.tap(0);
  EXPECT_TRUE(s.sounds().empty());
  shelf.select(kDecoy);
  s.clearSounds();
  shelf.tap(0);
  EXPECT_EQ(*writes, 0);
  EXPECT_TRUE(s.sounds().empty());
  EXPECT_EQ(shelf.plate(0), 0);
  EXPECT_EQ(s.items().GetSelectedItem(), kDecoy);
}

// A -1 plate reads as empty and is rewritten to 0 on its first tap.
class UnsetPlate : public ::testing::TestWithParam<bool> {};

TEST_P(UnsetPlate, FirstTapRewritesItAsAChange) {
  const bool withItem = GetParam();
  Session s;
  s.play("enter game");
  s.items().AddItem(A);
  s.data().SaveFlagStatus(kPlate[2], -1);
  Shelf shelf{s};
  shelf.enter();
  EXPECT_EQ(shelf.picture(2), "");
  if (withItem) shelf.select(A);
  s.clearSounds();
  shelf.tap(2);
  EXPECT_EQ(shelf.plate(2), withItem ? game::ToInt(A) : 0);
  // Going from -1 to 0 counts as a change and sounds, although nothing was laid. A plate already
  // at 0 stays silent when tapped with nothing selected.
  EXPECT_EQ(s.sounds(), std::vector<std::string>{"drawer"});
  EXPECT_EQ(shelf.picture(2), withItem ? "library/shelf_plate3_a" : "");
}

INSTANTIATE_TEST_SUITE_P(Table, UnsetPlate, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "LayingAnItem" : "NothingSelected"; });

TEST(PuzzleSort, LastRightItemPlaysCorrectSavesAndAnimates) {
  Session s;
  s.play("enter game");
  s.items().AddItem(C);
  Shelf shelf{s};
  shelf.put(0, A);
  shelf.put(1, B);
  shelf.enter();
  shelf.select(C);
  s.clearSounds();
  shelf.tap(2);
  // The exact list shows that the verdict takes the place of the drawer sound an ordinary change
  // makes.
  EXPECT_EQ(s.sounds(), std::vector<std::string>{"correct"});
  EXPECT_TRUE(s.data().IsClearFlag(Flag(15)));
  // Plates and pictures give way to the frames, the UI blocked.
  EXPECT_FALSE(s.visible(kShelf + "Plate1"));
  EXPECT_EQ(shelf.picture(0), "");
  EXPECT_FALSE(s.visible(kCommonUI));
  s.driver.Advance(0.3f);
  // The pictures come back after the frames but Plate3 does not, so the solved arrangement is
  // shown without that plate to tap.
  EXPECT_EQ(shelf.picture(0), "library/shelf_plate1_a");
  EXPECT_FALSE(s.visible(kShelf + "Plate3"));
}

// Six items held: the plate's item has no slot to go back to.
struct FullCase {
  const char* name;
  ItemTypes selected;  // None: nothing selected
  int plateAfter;
  bool plateItemBack;
  bool sound;
};

class FullInventory : public ::testing::TestWithParam<FullCase> {};

TEST_P(FullInventory, NothingIsLost) {
  const FullCase& c = GetParam();
  Session s;
  s.play("enter game");
  Shelf shelf{s};
  shelf.put(0, A);
  // Slots fill in order, which puts B in slot 2 and the decoy in slot 4. A stays out of them,
  // being on the plate.
  for (ItemTypes t : {Item(5), Item(6), B, Item(11), kDecoy, C}) s.items().AddItem(t);
  ASSERT_FALSE(s.items().HasFreeSlot());
  const std::vector<ItemTypes> before = Slots(s);
  shelf.enter();
  if (c.selected != ItemTypes::None) shelf.select(c.selected);
  s.clearSounds();
  shelf.tap(0);
  EXPECT_EQ(shelf.plate(0), c.plateAfter);
  EXPECT_EQ(s.data().BelongItem(A), c.plateItemBack);
  EXPECT_EQ(s.sounds().empty(), !c.sound);
  std::vector<ItemTypes> expected = before;
  // With no free slot, A takes the very slot the selected B leaves: slot 2 changes and the others
  // keep their items. With room to spare it takes the first free slot instead.
  if (c.plateItemBack) std::replace(expected.begin(), expected.end(), c.selected, A);
  EXPECT_EQ(Slots(s), expected);
  if (c.plateItemBack) {
    EXPECT_TRUE(s.data().UsedItem(c.selected));
  }
}

INSTANTIATE_TEST_SUITE_P(Table, FullInventory,
                         ::testing::Values(FullCase{"TakeBackLeavesBoth", ItemTypes::None, game::ToInt(A), false, false},
                                           FullCase{"ForeignItemLeavesBoth", kDecoy, game::ToInt(A), false, false},
                                           FullCase{"SwapUsesTheFreedSlot", B, game::ToInt(B), true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PuzzleSort, ArrangementSurvivesARestart) {
  auto dir = TempDir("puzzle_sort_restart");
  {
    // This session ends with the block, so the second one, on the same directory, can know the
    // arrangement only from what was saved.
    Session s(dir);
    s.play("enter game");
    s.items().AddItem(A);
    s.items().AddItem(B);
    Shelf shelf{s};
    shelf.enter();
    shelf.select(A);
    // A on the third plate and B on the first are not the solution, so the shelf is still unsolved
    // when the session ends.
    shelf.tap(2);
    shelf.select(B);
    shelf.tap(0);
  }
  Session s(dir);
  s.play("enter game");
  Shelf shelf{s};
  shelf.enter();
  EXPECT_EQ(shelf.picture(0), "library/shelf_plate1_b");
  EXPECT_EQ(shelf.picture(1), "");
  EXPECT_EQ(shelf.picture(2), "library/shelf_plate3_a");
  std::filesystem::remove_all(dir);
}

}  // namespace
