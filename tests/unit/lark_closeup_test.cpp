// The Lark item close-up (unfolding the ladder, striking a match) and the
// rising notes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/stages/lark/lark_item_dialog.h"
#include "game/stages/lark/lark_musicnotes_manager.h"
#include "lark_test_support.h"

using namespace lark;

namespace {

const std::string kPanel = kDialog + "/Panel/";

game::LarkItemDialog* Dialog() {
  return dynamic_cast<game::LarkItemDialog*>(game::GameManager::Instance().GetItemDialog());
}

void OpenCloseUp(Session& s, int number) {
  s.select(number);
  s.select(number);  // the second tap on a selected slot opens its close-up
  ASSERT_TRUE(s.visible(kDialog));
}

// Where the new item lands: the folded ladder's own slot, unless an earlier
// slot is free (slots are filled from the left).
struct LadderCase {
  const char* name;
  std::vector<int> heldBefore;  // 24 among them
  int freedSlot;                // a slot emptied before, -1 none
  int ladderSlot;               // where Item002 is then
};

const LadderCase kLadder[] = {
    {"OwnSlot", {1, 24, 3}, -1, 1},
    {"EarlierFreeSlot", {1, 3, 24}, 0, 0},
};

class LarkOpenLadder : public ::testing::TestWithParam<LadderCase> {};

TEST_P(LarkOpenLadder, UnfoldsIntoTheLadderWithoutButtons) {
  const LadderCase& c = GetParam();
  Session s;
  for (int n : c.heldBefore) s.items().AddItem(Item(n));
  if (c.freedSlot >= 0) s.items().RemoveItem(s.data().GetBelongingItem(c.freedSlot));
  int oldSlot = -1;
  for (int i = 0; i < game::ItemManager::MAX_ITEM_NUM; ++i)
    if (s.data().GetBelongingItem(i) == Item(24)) oldSlot = i;
  s.enter("Room_01");
  OpenCloseUp(s, 24);
  EXPECT_TRUE(s.visible(kPanel + "OpenLadder"));
  EXPECT_FALSE(s.visible(kPanel + "FireMatch"));
  s.clearSounds();
  s.tap(kPanel + "OpenLadder");
  EXPECT_TRUE(s.played("switch"));
  // Saved at once; the picture changes while the UI is blocked.
  EXPECT_EQ(s.data().GetItemStatus(Item(24)), ItemStatus::Used);
  EXPECT_EQ(s.data().GetItemStatus(Item(2)), ItemStatus::Belonging);
  EXPECT_EQ(s.sprite(kPanel + "Picture"), "lark/ladder_open_1");
  s.driver.Advance(0.7f);
  EXPECT_EQ(Dialog()->ItemType, Item(2));
  EXPECT_TRUE(s.visible(kDialog));
  EXPECT_EQ(s.sprite(kPanel + "Picture"), "lark/item_ladder_closeup");
  EXPECT_FALSE(s.visible(kPanel + "OpenLadder"));
  EXPECT_FALSE(s.visible(kPanel + "FireMatch"));
  EXPECT_EQ(s.data().GetBelongingItem(c.ladderSlot), Item(2));
  if (oldSlot != c.ladderSlot) {
    EXPECT_EQ(s.data().GetBelongingItem(oldSlot), ItemTypes::None);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, LarkOpenLadder, ::testing::ValuesIn(kLadder),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LarkFireMatch, StrikesSilentlyButForItsFrame) {
  Session s;
  s.hold({21});
  s.enter("Room_05_01_01");
  OpenCloseUp(s, 21);
  EXPECT_TRUE(s.visible(kPanel + "FireMatch"));
  EXPECT_FALSE(s.visible(kPanel + "OpenLadder"));
  s.clearSounds();
  s.tap(kPanel + "FireMatch");
  EXPECT_EQ(s.sounds(), (std::vector<std::string>{"match"}));  // the first frame's, not "switch"
  s.driver.Advance(0.8f);
  EXPECT_EQ(Dialog()->ItemType, Item(22));
  EXPECT_EQ(s.data().GetBelongingItem(0), Item(22));
  EXPECT_FALSE(s.visible(kPanel + "FireMatch"));
}

// ---- Rising notes ---------------------------------------------------------

TEST(LarkNotes, HiddenMidRiseStopsAndShownAgainStartsFromTheBottom) {
  Session s;
  s.clear({24});  // the crank is in: the music box's notes rise on each visit
  s.used({18});
  const std::string notes = kRooms + "Room_05_03_01/MusicNotes/Rise";
  s.enter("Room_05_03_01");
  eng::Node* node = s.driver.Find(notes);
  ASSERT_NE(node, nullptr);
  auto* rise = node->GetComponent<game::Lark_Musicnotes_Manager>();
  ASSERT_NE(rise, nullptr);
  ASSERT_TRUE(node->ActiveInHierarchy());
  EXPECT_FLOAT_EQ(node->position.y, game::Lark_Musicnotes_Manager::START_Y);
  s.driver.Advance(3.0f);
  const float midway = node->position.y;
  EXPECT_GT(midway, 100.0f);
  // Leaving the room hides the note and stops it where it was.
  s.enter("Room_05_03");
  EXPECT_FALSE(node->ActiveSelf());
  EXPECT_FALSE(rise->IsRising());
  s.driver.Advance(1.0f);
  EXPECT_FLOAT_EQ(node->position.y, midway);
  // Back in: from the bottom again, on the note's own column.
  s.enter("Room_05_03_01");
  EXPECT_TRUE(node->ActiveInHierarchy());
  EXPECT_FLOAT_EQ(node->position.x, rise->defaultPosX);
  EXPECT_FLOAT_EQ(node->position.y, game::Lark_Musicnotes_Manager::START_Y);
  // At the top it hides itself.
  s.driver.Advance(game::Lark_Musicnotes_Manager::RISE_SECONDS + 0.1f);
  EXPECT_FALSE(node->ActiveSelf());
  EXPECT_NEAR(node->position.y, 600.0f, 1.0f);
}

// The snow puffs over the molehills rise one after another, in the order
// the cellar pipes must be knocked: blue, red, green, yellow.
TEST(LarkNotes, PuffsRiseInTheCluesOrder) {
  Session s;
  s.used({8});
  s.clear({1});
  s.enter("Room_01_02_01");
  const std::vector<std::string> colours = {"Blue", "Red", "Green", "Yellow"};
  auto shown = [&] {
    std::vector<std::string> out;
    for (const auto& c : colours)
      if (s.shownIn("Room_01_02_01", "PuffRoot_" + c + "/Puff_" + c)) out.push_back(c);
    return out;
  };
  EXPECT_TRUE(shown().empty());
  s.driver.Advance(0.55f);
  EXPECT_EQ(shown(), (std::vector<std::string>{"Blue"}));
  s.driver.Advance(1.5f);
  EXPECT_EQ(shown(), (std::vector<std::string>{"Blue", "Red"}));
  s.driver.Advance(3.0f);
  EXPECT_EQ(shown(), colours);
}

}  // namespace
