// Feel that changes no rule: a wrong answer shakes the puzzle's panel and
// puts it back exactly, while the dials stay tappable; the hot-spot reveal
// outlines exactly what a tap would reach in the current view, only when
// its saved option is on.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/ui.h"
#include "game/core/enums.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/test_driver.h"
#include "game/core/save_store_manager.h"
#include "game/ui/hot_spot_reveal.h"
#include "game/ui/panel_shake.h"
#include "game/ui/text_manager.h"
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

// Names of the nodes outlined now, in a fixed order.
std::vector<std::string> Revealed(Session& s) {
  auto* reveal = s.driver.Get<game::HotSpotReveal>("/GameView");
  std::vector<std::string> names;
  for (eng::Node* n : reveal->Revealed()) names.push_back(n->Name());
  std::sort(names.begin(), names.end());
  return names;
}

// Every button under root that a tap would click, by the engine's hit test.
std::vector<std::string> Clickable(Session& s, const std::string& root) {
  std::vector<eng::Button*> buttons;
  s.node(root)->GetComponentsInChildren(buttons);
  std::vector<std::string> names;
  for (eng::Button* b : buttons)
    if (eng::WhyNotClickable(b->GetNode()).empty()) names.push_back(b->GetNode().Name());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(HotSpotReveal, OffByDefaultThenShowsExactlyWhatATapReaches) {
  Session s;
  s.play("enter game");
  s.rooms().MoveRoom(s.roomAt("Room_02"));
  s.driver.Frames(1);
  s.play("reveal on");
  EXPECT_TRUE(Revealed(s).empty()) << "the option is off by default";
  EXPECT_FALSE(s.visible(G + "/HotSpotReveal"));
  s.play("reveal off");

  // The switch in the help dialog turns it on.
  ASSERT_EQ(s.driver.Tap(kCommonUI + "/TopBarButtons/HelpButton"), "");
  ASSERT_EQ(s.driver.Tap(G + "/Dialogs/HelpDialog/Panel/RevealButton"), "");
  EXPECT_EQ(s.driver.Get<eng::Image>(G + "/Dialogs/HelpDialog/Panel/RevealButton")->sprite.path, "ui/toggle_on");
  ASSERT_EQ(s.driver.Tap(G + "/Dialogs/HelpDialog/Panel/OkButton"), "");

  s.play("reveal on");
  EXPECT_TRUE(s.visible(G + "/HotSpotReveal"));
  EXPECT_EQ(Revealed(s), (std::vector<std::string>{"ShelfZoom", "Tin"}));
  EXPECT_EQ(Revealed(s), Clickable(s, kRooms + "Room_02"));
  s.play("reveal off");
  EXPECT_FALSE(s.visible(G + "/HotSpotReveal"));

  // While a frame animation plays nothing can be tapped, so nothing shows;
  // afterwards the picked-up tin's spot is gone.
  ASSERT_EQ(s.driver.Tap(kRooms + "Room_02/Tin"), "");
  s.play("reveal on");
  EXPECT_TRUE(Revealed(s).empty());
  s.driver.Advance(1.0f);
  const auto after = Revealed(s);
  EXPECT_EQ(after, Clickable(s, kRooms + "Room_02"));
  EXPECT_EQ(std::count(after.begin(), after.end(), "Tin"), 0);
  s.play("reveal off");

  // With the item close-up open, the room behind it is not revealed.
  ASSERT_EQ(s.driver.Tap(Slot(0)), "");
  ASSERT_EQ(s.driver.Tap(Slot(0)), "");
  ASSERT_TRUE(s.visible(kDialog));
  s.play("reveal on");
  for (const std::string& name : Revealed(s)) EXPECT_NE(name, "ShelfZoom");
  EXPECT_EQ(Revealed(s), Clickable(s, kDialog));
}

TEST(HotSpotReveal, TheOptionIsSavedWithTheStage) {
  const auto dir = TempDir("reveal_saved");
  {
    Session s(dir);
    EXPECT_FALSE(s.data().LoadHotSpotReveal());
    s.play("enter game");
    ASSERT_EQ(s.driver.Tap(kCommonUI + "/TopBarButtons/HelpButton"), "");
    ASSERT_EQ(s.driver.Tap(G + "/Dialogs/HelpDialog/Panel/RevealButton"), "");
  }
  Session s(dir);
  EXPECT_TRUE(s.data().LoadHotSpotReveal());
  s.play("enter game");
  ASSERT_EQ(s.driver.Tap(kCommonUI + "/TopBarButtons/HelpButton"), "");
  EXPECT_EQ(s.driver.Get<eng::Image>(G + "/Dialogs/HelpDialog/Panel/RevealButton")->sprite.path, "ui/toggle_on");
  std::filesystem::remove_all(dir);
}

// Two fingers: the first one's press is let go when the second lands, so
// the gesture itself taps nothing.
TEST(HotSpotReveal, TheGestureTapsNothing) {
  Session s;
  s.play("enter game");
  s.rooms().MoveRoom(s.roomAt("Room_02"));
  s.driver.Frames(1);
  eng::Input& in = s.driver.GetEngine().GetInput();
  const eng::Vec2 tin = eng::ElementCentre(*s.node(kRooms + "Room_02/Tin"));
  in.FingerDown(1);
  in.Post({eng::PointerEvent::Kind::Down, tin});
  s.driver.Frames(1);
  in.FingerDown(2);
  s.driver.Frames(1);
  EXPECT_TRUE(in.RevealHeld());
  in.FingerUp(2);
  in.Post({eng::PointerEvent::Kind::Up, tin});
  in.FingerUp(1);
  s.driver.Advance(1.0f);
  EXPECT_FALSE(in.RevealHeld());
  EXPECT_EQ(s.data().GetItemStatus(kTin), game::ItemStatus::None);
}

// The clear text comes from the tables when the dialog is first shown, and
// still plays letter by letter from the start.
TEST(ClearDialog, PlaysItsTranslatedTextFromTheFirstShowing) {
  eng::Log::SetQuiet(true);
  eng::TestDriver d(eng::SourceRoot() / "tests/fixtures/flow");
  game::SaveStoreManager::Save(game::EscapeTextManager::SAVE_KEY_LANGUAGE, std::string("Japanese"),
                               game::EscapeTextManager::SAVE_KEY_LANGUAGE);
  d.Load("scenes/flowstage.yaml");
  ASSERT_EQ(d.Script("enter game"), "");
  const std::string full = game::TextManager::Get(25);
  ASSERT_EQ(full, "ステージクリア");
  auto* text = d.Get<eng::Text>(G + "/Dialogs/ClearDialog/Panel/ClearText");
  game::GameManager::Instance().ShowClearDialog();
  d.Frames(3);
  EXPECT_FALSE(text->text.empty());
  EXPECT_LT(text->text.size(), full.size()) << "it comes in letter by letter";
  EXPECT_EQ(full.rfind(text->text, 0), 0u);
  d.Advance(3);
  EXPECT_EQ(text->text, full);
}

}  // namespace
