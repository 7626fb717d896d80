// Feel that changes no rule: a wrong answer shakes the puzzle's panel and
// puts it back exactly, while the dials stay tappable.
#include <gtest/gtest.h>

#include "engine/ui.h"
#include "game/core/enums.h"
#include "game/ui/panel_shake.h"
#include "game_test_support.h"

using namespace teststage;
using game::Flag;
using game::Item;

namespace {

const std::string kLib = kRooms + "Library/";

void Enter(Session& s, const std::string& room) {
  s.rooms().MoveRoom(s.driver.Get<game::Room>(kLib + room));
  s.driver.Frames(1);
}

// The chest (Room_06_05): its right dials need Item011 used.
void SetChestDials(Session& s) {
  const std::string in = kLib + "Room_06_05/Input/";
  for (auto [dial, taps] : {std::pair{"Letter", 1}, {"Slider", 2}, {"Pointer", 3}, {"Bloom", 1}})
    for (int i = 0; i < taps; ++i) ASSERT_EQ(s.driver.Tap(in + dial), "");
}

TEST(PanelShake, AWrongCheckShakesTheDialPanelAndPutsItBackExactly) {
  Session s;
  s.play("enter game");
  Enter(s, "Room_06_05");
  eng::Node* panel = s.node(kLib + "Room_06_05/Input");
  const eng::Vec3 rest = panel->position;
  ASSERT_EQ(s.driver.Tap(kLib + "Room_06_05/Input/Check"), "");
  s.driver.Advance(0.05f);
  EXPECT_NE(panel->position.x, rest.x) << "the panel shakes";
  EXPECT_EQ(panel->position.y, rest.y);
  // Input is not held back: a dial and the check answer mid-shake, and a
  // shake started over does not drift.
  ASSERT_EQ(s.driver.Tap(kLib + "Room_06_05/Input/Letter"), "");
  ASSERT_EQ(s.driver.Tap(kLib + "Room_06_05/Input/Check"), "");
  s.driver.Advance(0.1f);
  ASSERT_EQ(s.driver.Tap(kLib + "Room_06_05/Input/Check"), "");
  s.driver.Advance(game::PanelShake::DURATION + 0.1f);
  EXPECT_EQ(panel->position, rest);
  EXPECT_FALSE(panel->GetComponent<game::PanelShake>()->Shaking());
  // The room picture itself never moves.
  EXPECT_EQ(s.node(kLib + "Room_06_05")->position, eng::Vec3{});
}

TEST(PanelShake, ARightCheckDoesNotShake) {
  Session s;
  s.play("enter game");
  s.data().SaveItemStatus(Item(11), game::ItemStatus::Used);
  Enter(s, "Room_06_05");
  SetChestDials(s);
  ASSERT_EQ(s.driver.Tap(kLib + "Room_06_05/Input/Check"), "");
  EXPECT_TRUE(s.data().IsClearFlag(Flag(16)));
  EXPECT_EQ(s.node(kLib + "Room_06_05/Input")->GetComponent<game::PanelShake>(), nullptr);
}

TEST(PanelShake, AWrongOrderShakesItsInputPanel) {
  Session s;
  s.play("enter game");
  Enter(s, "Room_07_01");
  eng::Node* panel = s.node(kLib + "Room_07_01/Input");
  const eng::Vec3 rest = panel->position;
  for (int b : {2, 4, 3, 1}) ASSERT_EQ(s.driver.Tap(kLib + "Room_07_01/Input/Button" + std::to_string(b)), "");
  ASSERT_EQ(s.driver.Tap(kLib + "Room_07_01/Input/Enter"), "");
  s.driver.Advance(0.05f);
  EXPECT_NE(panel->position.x, rest.x);
  s.driver.Advance(game::PanelShake::DURATION);
  EXPECT_EQ(panel->position, rest);
}

}  // namespace
