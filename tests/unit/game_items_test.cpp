// Inventory slots, the tap cycle, the close-up, item-driven buttons, item
// transformations and the game view's dialogs, on the test stage.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/node.h"
#include "engine/ui.h"
#include "game/items/item_dialog.h"
#include "game/items/item_got_button.h"
#include "game/items/item_used_button.h"
#include "game/rooms/base_room_manager.h"
#include "game/rooms/event_button.h"
#include "game/ui/clear_dialog.h"
#include "game/ui/text_effect_player.h"
#include "game/ui/text_manager.h"
#include "game_test_support.h"

using namespace teststage;
using game::ItemStatus;
using game::ItemTypes;
using Status = game::ItemButton::ButtonStatus;

namespace {

// Exposes the use test and the use tap of the room behaviour base.
class UseProbe : public game::BaseRoomManager {
 public:
  using BaseRoomManager::ClickUseButton;
  using BaseRoomManager::UsedItem;
  // Draws nothing: the test that adds this probe looks only at the returned value, the saved data
  // and the number of writes.
  void UpdateScreen() override {}
};

// Reads the six slots from the data, not from the slot buttons. Empty slots stay in the list as
// None, so comparing it with an expected list checks where each item sits as well as which items
// are held.
std::vector<ItemTypes> Slots(Session& s) {
  std::vector<ItemTypes> out;
  for (int i = 0; i < 6; ++i) out.push_back(s.data().GetBelongingItem(i));
  return out;
}

// Asks the button itself for its state, unlike Slots, which reads the data. The path must name a
// node that carries an ItemButton, since the result is used unchecked.
Status StatusOf(Session& s, int slot) { return s.driver.Get<game::ItemButton>(Slot(slot))->GetStatus(); }

// The sounds go into one local list first, because std::find needs both iterators from the same
// container.
bool Played(Session& s, const std::string& name) {
  auto h = s.sounds();
  return std::find(h.begin(), h.end(), name) != h.end();
}

constexpr ItemTypes N = ItemTypes::None;

TEST(GameItems, FirstGameHasSixEmptyUntappableSlots) {
  Session s;
  s.play("enter game");
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(s.data().GetBelongingItem(i), N);
    // WhyNotClickable answers with a reason, and an empty string means the node takes taps. An
    // empty slot must therefore give some reason.
    EXPECT_NE(eng::WhyNotClickable(*s.node(Slot(i))), "") << i;
  }
}

TEST(GameItems, RemovingLeavesAHoleThatTheNextItemFills) {
  Session s;
  s.play("enter game");
  s.items().AddItem(kTin);
  s.items().AddItem(kCoin);
  s.items().AddItem(kOpener);
  s.items().RemoveItem(kCoin);
  // The coin sat in slot 1. Taking it out does not move the opener down from slot 2, and the key
  // added next goes into that hole, not into slot 3.
  EXPECT_EQ(Slots(s), (std::vector<ItemTypes>{kTin, N, kOpener, N, N, N}));
  EXPECT_TRUE(s.data().UsedItem(kCoin));
  s.items().AddItem(kKey);
  EXPECT_EQ(Slots(s), (std::vector<ItemTypes>{kTin, kKey, kOpener, N, N, N}));
  // An item already held: nothing changes, nothing is written.
  int* writes = s.countWrites();
  s.items().AddItem(kKey);
  // The coin is already used and in no slot, so removing it a second time must not write either.
  s.items().RemoveItem(kCoin);
  EXPECT_EQ(*writes, 0);
  // A used item given again is held again.
  s.items().RemoveItem(kKey);
  s.items().AddItem(kKey);
  EXPECT_TRUE(s.data().BelongItem(kKey));
}

TEST(GameItems, TapCycleWithASecondItemWhileTheCloseUpIsOpen) {
  Session s;
  s.play("enter game");
  s.items().AddItem(kTin);
  s.items().AddItem(kCoin);
  s.items().AddItem(kOpener);
  // One tap selects a slot, and selecting another drops the first: after slot 0 and then slot 2,
  // only the opener is selected.
  s.play("tap " + Slot(0) + "\ntap " + Slot(2));
  EXPECT_EQ(StatusOf(s, 0), Status::None);
  EXPECT_EQ(s.items().GetSelectedItem(), kOpener);
  // The first tap moves the selection from the opener back to the tin, the second turns the
  // selected tin into the zoomed one and opens the close-up.
  s.play("tap " + Slot(0) + "\ntap " + Slot(0));
  EXPECT_EQ(StatusOf(s, 0), Status::Zoomed);
  EXPECT_EQ(StatusOf(s, 2), Status::None);
  EXPECT_EQ(s.items().GetSelectedItem(), N);  // the zoomed slot does not count
  EXPECT_TRUE(s.visible(kDialog));
  EXPECT_EQ(s.gm().GetItemDialog()->ItemType, kTin);
  // With the close-up open, a single tap on another slot selects it without touching the zoomed
  // one. Two slots are now marked at once, the tin as Zoomed and the coin as Selected, and the
  // dialog still shows the tin.
  s.play("tap " + Slot(1));
  EXPECT_EQ(StatusOf(s, 1), Status::Selected);
  EXPECT_EQ(StatusOf(s, 0), Status::Zoomed);
  EXPECT_EQ(s.gm().GetItemDialog()->ItemType, kTin);
  // A second tap on the selected coin hands the close-up over: the coin becomes Zoomed, the tin
  // falls back to None and the dialog's picture changes with it.
  s.play("tap " + Slot(1));
  EXPECT_EQ(StatusOf(s, 1), Status::Zoomed);
  EXPECT_EQ(StatusOf(s, 0), Status::None);
  EXPECT_EQ(s.gm().GetItemDialog()->ItemType, kCoin);
  EXPECT_EQ(s.driver.Get<eng::Image>(kDialog + "/Panel/Picture")->sprite.path, "teststage/item_coin");
  // The zoomed slot closes the close-up with its own sound.
  s.clearSounds();
  s.play("tap " + Slot(1));
  EXPECT_FALSE(s.visible(kDialog));
  EXPECT_EQ(s.sounds(), (std::vector<std::string>{"item"}));
  for (int i = 0; i < 3; ++i) EXPECT_EQ(StatusOf(s, i), Status::None);
  EXPECT_TRUE(s.visible(kCommonUI));
  // The close button says "cancel".
  s.play("tap " + Slot(2) + "\ntap " + Slot(2));
  s.clearSounds();
  s.play("tap " + kDialog + "/Panel/CloseButton");
  EXPECT_EQ(s.sounds(), (std::vector<std::string>{"cancel"}));
  EXPECT_EQ(StatusOf(s, 2), Status::None);
}

TEST(GameItems, CloseUpBlocksTheRoomAndControlsButNotTheSlots) {
  Session s;
  // The test moves to Room_02 first, so that the tin's hot spot belongs to the room being shown
  // and its refusal comes from the close-up, not from a hidden room.
  s.play("enter game\ntap " + kArrows + "RightArrow");
  s.items().AddItem(kCoin);
  s.play("tap " + Slot(0) + "\ntap " + Slot(0));
  EXPECT_FALSE(s.visible(kCommonUI));
  EXPECT_NE(eng::WhyNotClickable(*s.node(kRooms + "Room_02/Tin")), "");
  EXPECT_EQ(eng::WhyNotClickable(*s.node(Slot(0))), "");
}

// A use tapped with nothing, the wrong item, or the right item only zoomed:
// no sound, no state change.
TEST(GameItems, UseNeedsTheItemSelectedNotZoomed) {
  Session s;
  s.play("enter game\ntap " + kArrows + "RightArrow\ntap " + kArrows + "RightArrow");
  s.items().AddItem(kTin);
  s.items().AddItem(kCoin);
  // The handler is called directly instead of through a tap: while the coin is zoomed the close-up
  // keeps taps from the room, and the item check would not be reached.
  auto* coinSlot = s.node(kRooms + "Room_03/CoinSlot")->GetComponent<game::EventButton>();
  int* writes = s.countWrites();
  s.clearSounds();
  coinSlot->OnClicked();                              // nothing selected
  s.play("tap " + Slot(0));                           // the tin
  coinSlot->OnClicked();
  s.play("tap " + Slot(1) + "\ntap " + Slot(1));      // the coin, zoomed
  coinSlot->OnClicked();
  // The count started before the slots were tapped, so it also shows that selecting and zooming an
  // item save nothing.
  EXPECT_EQ(*writes, 0);
  EXPECT_FALSE(Played(s, "input"));
  EXPECT_TRUE(s.data().BelongItem(kCoin));
}

TEST(GameItems, GiftWithAFullInventoryTakesTheUsedItemsSlot) {
  Session s;
  s.play("enter game\ntap " + kArrows + "RightArrow\ntap " + kArrows + "RightArrow");
  // The items fill the slots in list order, so number 3, the coin, lands in slot 3.
  for (int n : {1, 10, 11, 3, 12, 13}) s.items().AddItem(game::Item(n));
  // With a free slot left, the gift could land there and the test would prove nothing, so it stops
  // here.
  ASSERT_FALSE(s.items().HasFreeSlot());
  s.play("tap " + Slot(3) + "\ntap " + kRooms + "Room_03/CoinSlot");
  // The coin has to leave before the opener is added: its slot is then the only hole among six,
  // and the gift fits.
  EXPECT_EQ(s.data().GetBelongingItem(3), kOpener);
  EXPECT_TRUE(s.data().UsedItem(kCoin));
  EXPECT_TRUE(s.data().BelongItem(kOpener));
  EXPECT_EQ(s.driver.Get<game::ItemButton>(Slot(3))->GetItemType(), kOpener);
}

TEST(GameItems, GiftThatWouldNotFitIsRefusedLikeAWrongItem) {
  Session s;
  s.play("enter game");
  for (int n : {1, 10, 11, 3, 12, 13}) s.items().AddItem(game::Item(n));
  auto* probe = s.node(kRooms + "Room_01")->AddComponent<UseProbe>();
  game::UseParameter keep;
  keep.ItemType = kCoin;
  // The coin stays in its slot after this use, so the gift needs another free one. That is the
  // difference from the previous test, where the used item made room.
  keep.RemoveItem = false;
  keep.UsedFlag = kLidFlag;
  keep.ItemGotAfterUsed = kOpener;
  s.play("tap " + Slot(3));
  int* writes = s.countWrites();
  // The coin is selected at this point, so the refusal can only come from the lack of room for the
  // gift.
  EXPECT_FALSE(probe->UsedItem(keep));
  EXPECT_EQ(*writes, 0);
  // With a slot free it goes through: the flag and the gift in one write.
  s.items().RemoveItem(game::Item(13));
  *writes = 0;
  probe->ClickUseButton(keep, nullptr);
  EXPECT_EQ(*writes, 1);
  EXPECT_TRUE(s.data().IsClearFlag(kLidFlag));
  // Item 13 was the sixth one added, so its removal freed slot 5 and the opener goes there.
  EXPECT_EQ(s.data().GetBelongingItem(5), kOpener);
  EXPECT_TRUE(s.data().BelongItem(kCoin));
}

TEST(GameItems, ChangeItemLandsWhereRemoveThenAddWould) {
  struct Case {
    const char* name;
    // The list may be shorter than six. Slots beyond its end keep the None they have in a new
    // session.
    std::vector<int> held;  // item numbers in slot order, 0 = hole
    std::vector<ItemTypes> want;
  };
  const Case cases[] = {
      {"free slot after", {1, 3}, {kKey, kCoin, N, N, N, N}},
      {"earlier hole", {0, 3, 1}, {kKey, kCoin, N, N, N, N}},
      {"full", {10, 11, 1, 12, 13, 14}, {game::Item(10), game::Item(11), kKey, game::Item(12), game::Item(13), game::Item(14)}},
  };
  // The new item takes the first hole left once the old one is gone. In "earlier hole" the tin
  // leaves slot 2 while slot 0 is empty too, so the key lands in slot 0. In "full" the tin's own
  // slot 2 is the only hole.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Session s;
    s.play("enter game");
    for (std::size_t i = 0; i < c.held.size(); ++i)
      s.data().SaveBelongingItem(static_cast<int>(i), c.held[i] ? game::Item(c.held[i]) : N);
    // The layout was written straight into the data, which allows a hole in front of the items, so
    // the buttons are reset before ChangeItem works on the slots.
    s.items().ResetItemButtons();
    s.items().ChangeItem(kTin, kKey);
    EXPECT_EQ(Slots(s), c.want);
    EXPECT_TRUE(s.data().UsedItem(kTin));
    EXPECT_TRUE(s.data().BelongItem(kKey));
  }
}

TEST(GameItems, ItemButtonsInTheCloseUp) {
  Session s;
  s.play("enter game");
  s.items().AddItem(kTin);
  s.items().AddItem(kOpener);
  auto* got = s.node(kRooms + "Room_01")->AddComponent<game::ItemGotButton>();
  got->item = kTin;
  got->clickSound = "pickup";
  int* writes = s.countWrites();
  s.clearSounds();
  got->OnClicked();  // already held: the sound, nothing added
  EXPECT_EQ(*writes, 0);
  EXPECT_EQ(s.sounds(), (std::vector<std::string>{"pickup"}));
  // The pry button needs the opener selected; zoomed it does nothing.
  s.play("tap " + Slot(1) + "\ntap " + Slot(1));
  EXPECT_FALSE(s.visible(kDialog + "/Panel/PryLid"));  // shown for the tin only
  auto* pry = s.driver.Get<game::ItemUsedButton>(kDialog + "/Panel/PryLid");
  // Called directly because the button is hidden while the opener is in the close-up.
  pry->OnClicked();
  EXPECT_EQ(*writes, 0);
  // The first two taps bring the tin into the close-up, which shows the pry button. The third only
  // selects the opener, so the tin stays zoomed and the button finds the item it needs.
  s.play("tap " + Slot(0) + "\ntap " + Slot(0) + "\ntap " + Slot(1) + "\ntap " + kDialog + "/Panel/PryLid");
  EXPECT_TRUE(s.data().IsClearFlag(kLidFlag));
  EXPECT_TRUE(s.data().UsedItem(kOpener));
  EXPECT_EQ(Slots(s), (std::vector<ItemTypes>{kTin, N, N, N, N, N}));
  // The lid opens: the tin turns into the key, the close-up follows it, and
  // no slot is zoomed afterwards.
  s.play("tap " + kDialog + "/Panel/OpenLid\nwait 0.5");
  EXPECT_EQ(Slots(s), (std::vector<ItemTypes>{kKey, N, N, N, N, N}));
  EXPECT_EQ(s.gm().GetItemDialog()->ItemType, kKey);
  EXPECT_TRUE(s.visible(kDialog));
  // The close-up is still open, so the common controls stay hidden although slot 0 is no longer
  // marked as zoomed.
  EXPECT_FALSE(s.visible(kCommonUI));
  EXPECT_EQ(StatusOf(s, 0), Status::None);
  EXPECT_EQ(s.driver.Get<eng::Image>(kDialog + "/Panel/Picture")->sprite.path, "teststage/item_key");
}

TEST(GameItems, EnteringTheGameClosesEverythingAndStartsInTheFirstRoom) {
  Session s;
  s.play("enter game\ntap " + kArrows + "RightArrow\ntap " + kRooms + "Room_02/ShelfZoom");
  s.items().AddItem(kCoin);
  s.items().AddItem(kTin);
  // This leaves as much open as possible: the coin zoomed in the close-up, the tin selected, and
  // the game in a room other than the first.
  s.play("tap " + Slot(0) + "\ntap " + Slot(0) + "\ntap " + Slot(1));
  for (const char* d : {"HintDialog", "ClearDialog", "ReviewDialog", "HelpDialog"})
    s.node(G + "/Dialogs/" + d)->SetActive(true);
  s.gm().HideGame();
  EXPECT_FALSE(s.gm().IsGameActive());
  s.play("enter game");
  EXPECT_EQ(s.room(), "Room_01");
  EXPECT_TRUE(s.gm().IsGameActive());
  EXPECT_FALSE(s.visible(kDialog));
  for (const char* d : {"HintDialog", "ClearDialog", "ReviewDialog", "HelpDialog"})
    EXPECT_FALSE(s.visible(G + "/Dialogs/" + d)) << d;
  EXPECT_EQ(s.items().GetSelectedItem(), N);
  EXPECT_EQ(StatusOf(s, 0), Status::None);
  EXPECT_TRUE(s.visible(kCommonUI));
  EXPECT_TRUE(s.visible(kItemUI));
}

TEST(GameItems, HelpButtonsAndClearDialog) {
  Session s;
  s.play("enter game");
  s.clearSounds();
  s.play("tap " + kCommonUI + "/TopBarButtons/HelpButton");
  EXPECT_TRUE(s.visible(G + "/Dialogs/HelpDialog"));
  s.play("tap " + G + "/Dialogs/HelpDialog/Panel/OkButton");
  EXPECT_FALSE(s.visible(G + "/Dialogs/HelpDialog"));
  EXPECT_EQ(s.sounds(), (std::vector<std::string>{"button", "cancel"}));
  // Each showing of the clear dialog plays the clear text from its start.
  // (The text itself is text 25 of the tables: ClearDialog tests in feel_test.)
  auto* text = s.driver.Get<eng::Text>(G + "/Dialogs/ClearDialog/Panel/ClearText");
  const std::string full = game::TextManager::Get(25);
  s.gm().ShowClearDialog();
  // The player sits on the same node as the text it fills.
  auto* player = text->GetNode().GetComponent<game::TextEffectPlayer>();
  EXPECT_EQ(player->PlayCount(), 1);
  // The text starts empty and is filled in as time passes, and two seconds are enough for all of
  // it. Finding it empty again after the second showing proves a restart, not a leftover full
  // text.
  EXPECT_EQ(text->text, "");
  s.driver.Advance(2);
  EXPECT_EQ(text->text, full);
  s.gm().HideClearDialog();
  s.gm().ShowClearDialog();
  EXPECT_EQ(player->PlayCount(), 2);
  EXPECT_EQ(text->text, "");
}

}  // namespace
