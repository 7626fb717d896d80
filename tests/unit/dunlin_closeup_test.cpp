// The Dunlin item close-up: the match button belongs to the matchbox only,
// and striking turns it into the lit match in the slot the Part gives.
#include <gtest/gtest.h>

#include <string>

#include "game/ui/game_manager.h"
#include "stage_session.h"

using namespace stage_test;

namespace {

const std::string kStrike = kDialog + "/Panel/StrikeMatch";
const std::string kPicture = kDialog + "/Panel/Picture";

TEST(DunlinCloseUp, MatchButtonOnlyForTheMatchbox) {
  StageSession s("scenes/dunlin.yaml", {1});
  s.hold({3, 7});
  s.select(3);
  s.select(3);
  EXPECT_TRUE(s.visible(kDialog));
  EXPECT_FALSE(s.visible(kStrike));
  EXPECT_EQ(s.sprite(kPicture), "dunlin/item_driftwood_closeup");
  s.select(7);
  s.select(7);
  EXPECT_TRUE(s.visible(kStrike));
  EXPECT_EQ(s.sprite(kPicture), "dunlin/item_matchbox_closeup");
}

struct StrikeCase {
  const char* name;
  bool holeBefore;  // an empty slot before the matchbox's
  int expectedSlot;
};

class DunlinStrike : public ::testing::TestWithParam<StrikeCase> {};

TEST_P(DunlinStrike, LitMatchTakesTheFirstFreeSlot) {
  const StrikeCase& c = GetParam();
  StageSession s("scenes/dunlin.yaml", {1});
  s.hold({3, 1, 7});
  if (c.holeBefore) s.items().RemoveItem(Item(1));  // slot 1 left empty
  s.select(7);
  s.select(7);
  s.tap(kStrike);
  EXPECT_EQ(s.status(7), ItemStatus::Used);
  EXPECT_EQ(s.status(8), ItemStatus::Belonging);
  EXPECT_EQ(s.slotOf(8), c.expectedSlot);
  EXPECT_EQ(s.slotOf(7), -1);
  EXPECT_EQ(s.sprite(kPicture), "dunlin/match_strike_1");
  s.driver.Advance(0.8f);
  EXPECT_TRUE(s.visible(kDialog));
  EXPECT_EQ(s.sprite(kPicture), "dunlin/item_litmatch_closeup");
  EXPECT_FALSE(s.visible(kStrike));
  EXPECT_FALSE(s.visible(kCommonUI));  // the close-up's own state is back
}

INSTANTIATE_TEST_SUITE_P(Table, DunlinStrike,
                         ::testing::Values(StrikeCase{"SameSlot", false, 2}, StrikeCase{"EarlierHole", true, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
