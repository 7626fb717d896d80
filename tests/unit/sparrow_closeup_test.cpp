// The Sparrow item close-up: the ramune opens only with its opener selected.
#include <gtest/gtest.h>

#include <string>

#include "sparrow_test_support.h"

using namespace sparrow;

namespace {

struct BottleCase {
  const char* name;
  int selected;  // 0: nothing selected beside the close-up
  bool opens;
};

const BottleCase kBottle[] = {
    {"NothingSelected", 0, false},
    {"AnotherItemSelected", 21, false},
    {"OpenerSelected", 23, true},
};

class SparrowBottle : public ::testing::TestWithParam<BottleCase> {};

TEST_P(SparrowBottle, OpensWithTheOpenerOnly) {
  const BottleCase& c = GetParam();
  Session s;
  s.hold({21, 22, 23});  // the net in slot 0, the bottle in 1, the opener in 2
  s.enter("Room_13");
  s.tap(Slot(1));
  s.tap(Slot(1));  // the bottle's close-up
  ASSERT_TRUE(s.visible(kDialog + "/Panel/OpenBottle"));
  if (c.selected) s.select(c.selected);
  s.clearSounds();
  s.tap(kDialog + "/Panel/OpenBottle");
  if (!c.opens) {
    EXPECT_FALSE(s.played("opener"));
    EXPECT_EQ(s.status(22), ItemStatus::Belonging);
    EXPECT_EQ(s.status(23), ItemStatus::Belonging);
    EXPECT_EQ(s.status(25), ItemStatus::None);
    return;
  }
  EXPECT_TRUE(s.played("opener"));
  EXPECT_EQ(s.status(22), ItemStatus::Used);
  EXPECT_EQ(s.status(23), ItemStatus::Used);
  EXPECT_EQ(s.slotOf(25), 1);  // the first free slot: the bottle's
  EXPECT_EQ(s.data().GetBelongingItem(2), game::ItemTypes::None);
  s.driver.Advance(0.8f);
  EXPECT_TRUE(s.visible(kDialog));
  EXPECT_EQ(s.sprite(kDialog + "/Panel/Picture"), "sparrow/item_ramune_open_closeup");
  EXPECT_FALSE(s.visible(kDialog + "/Panel/OpenBottle"));
}

INSTANTIATE_TEST_SUITE_P(Table, SparrowBottle, ::testing::ValuesIn(kBottle),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
