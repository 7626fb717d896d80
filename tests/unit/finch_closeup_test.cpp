// The Finch item close-up (the boot turned over, the capsule twisted open,
// the lantern lit, the ladder opened out) and the steam puff's rise.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "finch_test_support.h"
#include "game/stages/finch/finch_item_dialog.h"
#include "game/stages/finch/finch_smoke_manager.h"
#include "game/ui/game_manager.h"

using namespace finch;

namespace {

const std::string kPanel = kDialog + "/Panel/";
const std::vector<std::string> kButtons = {"OpenCapsule", "FireMatch", "OpenLadder", "TurnBoot"};

game::FinchItemDialog* Dialog() {
  return dynamic_cast<game::FinchItemDialog*>(game::GameManager::Instance().GetItemDialog());
}

void OpenCloseUp(Session& s, int number) {
  s.select(number);
  s.select(number);  // the second tap on a selected slot opens its close-up
  ASSERT_TRUE(s.visible(kDialog));
}

// Exactly the item's own button is shown.
void ExpectButtons(Session& s, const std::string& only) {
  for (const auto& b : kButtons) EXPECT_EQ(s.visible(kPanel + b), b == only) << b;
}

TEST(FinchBoot, TurnsOverToItsSoleAndBackWithoutTouchingTheInventory) {
  Session s;
  s.clear({1});
  s.hold({3});
  s.enter("Room_01");
  OpenCloseUp(s, 3);
  ExpectButtons(s, "TurnBoot");
  EXPECT_EQ(s.sprite(kPanel + "Picture"), "finch/item_boot_closeup");
  s.clearSounds();
  s.tap(kPanel + "TurnBoot");
  EXPECT_EQ(s.sounds(), (std::vector<std::string>{"item"}));
  EXPECT_EQ(Dialog()->ItemType, Item(26));
  EXPECT_EQ(s.sprite(kPanel + "Picture"), "finch/item_bootsole_closeup");
  ExpectButtons(s, "TurnBoot");  // shown for the sole too
  s.tap(kPanel + "TurnBoot");
  EXPECT_EQ(Dialog()->ItemType, Item(3));
  EXPECT_EQ(s.sprite(kPanel + "Picture"), "finch/item_boot_closeup");
  EXPECT_EQ(s.data().GetBelongingItem(0), Item(3));
  EXPECT_EQ(s.data().GetItemStatus(Item(26)), ItemStatus::None);  // never held
}

struct ChangeCase {
  const char* name;
  int from, to;
  const char* button;
  std::vector<std::string> sounds;  // played by the tap (the frames' own included)
  const char* firstFrame;
  float seconds;
};

const ChangeCase kChanges[] = {
    {"CapsuleTwistsOpen", 25, 17, "OpenCapsule", {"opener"}, "finch/capsule_open_1", 1.0f},
    // Silent in code: the strike is the first frame's sound.
    {"LanternLit", 19, 20, "FireMatch", {"match"}, "finch/lantern_light_1", 1.1f},
    {"LadderOpensOut", 21, 22, "OpenLadder", {"switch"}, "finch/ladder_open_1", 0.9f},
};

class FinchChange : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(FinchChange, TheItemChangesInItsSlotAndTheCloseUpShowsTheNewOne) {
  const ChangeCase& c = GetParam();
  Session s;
  s.clear({1});
  s.hold({2, c.from});
  s.enter("Room_01");
  OpenCloseUp(s, c.from);
  ExpectButtons(s, c.button);
  s.clearSounds();
  s.tap(kPanel + c.button);
  EXPECT_EQ(s.sounds(), c.sounds);
  // Saved at once, in the same slot; the picture changes while the UI waits.
  EXPECT_EQ(s.data().GetItemStatus(Item(c.from)), ItemStatus::Used);
  EXPECT_EQ(s.data().GetBelongingItem(1), Item(c.to));
  EXPECT_EQ(s.sprite(kPanel + "Picture"), c.firstFrame);
  s.driver.Advance(c.seconds);
  EXPECT_EQ(Dialog()->ItemType, Item(c.to));
  EXPECT_TRUE(s.visible(kDialog));
  ExpectButtons(s, "");
}

INSTANTIATE_TEST_SUITE_P(Table, FinchChange, ::testing::ValuesIn(kChanges),
                         [](const auto& info) { return std::string(info.param.name); });

// A button reached in another item's close-up changes nothing.
TEST(FinchChange, OnlyTheButtonsOwnItemChanges) {
  Session s;
  s.clear({1});
  s.hold({25, 7});
  s.enter("Room_01");
  OpenCloseUp(s, 7);
  Dialog()->OpenCapsule();
  EXPECT_EQ(s.data().GetItemStatus(Item(25)), ItemStatus::Belonging);
  EXPECT_EQ(s.data().GetItemStatus(Item(17)), ItemStatus::None);
  Dialog()->ZoomBoot();
  EXPECT_EQ(Dialog()->ItemType, Item(7));
}

// ---- A steam puff ----------------------------------------------------------

TEST(FinchSteam, HiddenMidRiseStopsAndShownAgainStartsFromTheBottom) {
  Session s;
  s.clear({1, 18, 19});
  s.used({20});
  s.enter("Room_07_01");
  s.driver.Advance(0.55f);  // the first puff of the tune: whistle 3
  eng::Node* node = s.driver.Find(kRooms + "Room_07_01/Puff_3/Steam");
  ASSERT_NE(node, nullptr);
  auto* puff = node->GetComponent<game::Finch_Smoke_Manager>();
  ASSERT_NE(puff, nullptr);
  ASSERT_TRUE(node->ActiveInHierarchy());
  EXPECT_TRUE(puff->IsRising());
  s.driver.Advance(3.0f);
  const float midway = node->position.y;
  EXPECT_GT(midway, 100.0f);
  s.enter("Room_07");  // leaving hides the puff where it was
  EXPECT_FALSE(node->ActiveSelf());
  EXPECT_FALSE(puff->IsRising());
  s.driver.Advance(1.0f);
  EXPECT_FLOAT_EQ(node->position.y, midway);
  s.enter("Room_07_01");
  EXPECT_FALSE(node->ActiveSelf());  // each puff waits for the routine to show it
  s.driver.Advance(0.55f);
  ASSERT_TRUE(node->ActiveSelf());
  // From (defaultPosX, -100) again: a twentieth of a second into its rise.
  EXPECT_NEAR(node->position.x, puff->defaultPosX, 5.0f);
  EXPECT_LT(node->position.y, -50.0f);
  s.driver.Advance(game::Finch_Smoke_Manager::RISE_SECONDS);
  EXPECT_FALSE(node->ActiveSelf());  // at the top it hides itself
}

}  // namespace
