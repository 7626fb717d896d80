// The Egret item close-up: the tin seen closer and opened only with its key
// selected, and the folded ladder opened at once.
#include <gtest/gtest.h>

#include <string>

#include "egret_test_support.h"

using namespace egret;

namespace {

const std::string kPanel = kDialog + "/Panel/";

struct TinCase {
  const char* name;
  int selected;  // 0: nothing selected beside the close-up
  bool opens;
};

const TinCase kTin[] = {
    {"NothingSelected", 0, false},
    {"AnotherItemSelected", 5, false},
    {"TinKeySelected", 14, true},
};

class EgretTin : public ::testing::TestWithParam<TinCase> {};

TEST_P(EgretTin, SeenCloserThenOpenedWithItsKeyOnly) {
  const TinCase& c = GetParam();
  Session s;
  s.hold({5, 2, 14});  // the torch in slot 0, the tin in 1, its key in 2
  s.enter("Room_04");
  s.tap(Slot(1));
  s.tap(Slot(1));  // the tin's close-up
  ASSERT_TRUE(s.visible(kDialog));
  EXPECT_TRUE(s.visible(kPanel + "ZoomBox"));
  EXPECT_FALSE(s.visible(kPanel + "OpenBox"));
  s.clearSounds();
  s.tap(kPanel + "ZoomBox");
  EXPECT_TRUE(s.played("item"));
  EXPECT_EQ(s.sprite(kPanel + "Picture"), "egret/item_tin_close_closeup");
  EXPECT_FALSE(s.visible(kPanel + "ZoomBox"));
  EXPECT_TRUE(s.visible(kPanel + "OpenBox"));
  if (c.selected) s.select(c.selected);
  s.clearSounds();
  s.tap(kPanel + "OpenBox");
  if (!c.opens) {
    // Back to the tin as it was; nothing saved.
    EXPECT_TRUE(s.played("item"));
    EXPECT_FALSE(s.played("switch"));
    EXPECT_EQ(s.sprite(kPanel + "Picture"), "egret/item_tin_closeup");
    EXPECT_TRUE(s.visible(kPanel + "ZoomBox"));
    EXPECT_FALSE(s.visible(kPanel + "OpenBox"));
    EXPECT_EQ(s.status(2), ItemStatus::Belonging);
    EXPECT_EQ(s.status(14), ItemStatus::Belonging);
    EXPECT_EQ(s.status(15), ItemStatus::None);
    EXPECT_EQ(s.status(26), ItemStatus::None);  // the closer view is never an item held
    return;
  }
  EXPECT_TRUE(s.played("switch"));
  EXPECT_EQ(s.status(2), ItemStatus::Used);
  EXPECT_EQ(s.status(14), ItemStatus::Used);
  EXPECT_EQ(s.slotOf(15), 1);  // the first free slot: the tin's
  EXPECT_EQ(s.data().GetBelongingItem(2), game::ItemTypes::None);
  EXPECT_EQ(s.status(26), ItemStatus::None);
  s.driver.Advance(0.8f);
  EXPECT_TRUE(s.visible(kDialog));
  EXPECT_EQ(s.sprite(kPanel + "Picture"), "egret/item_seeds_closeup");
  EXPECT_FALSE(s.visible(kPanel + "OpenBox"));
  EXPECT_FALSE(s.visible(kPanel + "ZoomBox"));
}

INSTANTIATE_TEST_SUITE_P(Table, EgretTin, ::testing::ValuesIn(kTin),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EgretLadder, UnfoldsAtOnceWithoutFrames) {
  Session s;
  s.hold({22, 17});  // the crank in slot 0, the folded ladder in 1
  s.enter("Room_04");
  s.tap(Slot(1));
  s.tap(Slot(1));
  ASSERT_TRUE(s.visible(kPanel + "OpenLadder"));
  EXPECT_FALSE(s.visible(kPanel + "ZoomBox"));
  s.clearSounds();
  s.tap(kPanel + "OpenLadder");
  // Nothing to wait for: the ladder is held and shown in the same frame.
  EXPECT_TRUE(s.played("switch"));
  EXPECT_EQ(s.status(17), ItemStatus::Used);
  EXPECT_EQ(s.status(27), ItemStatus::Belonging);
  EXPECT_EQ(s.sprite(kPanel + "Picture"), "egret/item_ladder_closeup");
  EXPECT_FALSE(s.visible(kPanel + "OpenLadder"));
  EXPECT_EQ(s.slotOf(27), 1);
}

}  // namespace
