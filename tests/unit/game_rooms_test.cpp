// Room graph and navigation, hot spots, frame animations and the input
// block, on the test stage.
#include <gtest/gtest.h>

#include <functional>

#include "engine/node.h"
#include "engine/ui.h"
#include "game/rooms/base_room_manager.h"
#include "game/rooms/escape_game_utils.h"
#include "game/rooms/event_button.h"
#include "game_test_support.h"

using namespace teststage;

namespace {

// Runs an action from its node's activation hook.
class OnActivateHook : public eng::Component {
 public:
  std::function<void()> action;
  // The check matters because calling an empty std::function throws, and a hook has no action
  // until a test sets one.
  void OnActivate() override {
    if (action) action();
  }
};

TEST(GameRooms, ArrowsShowOnlyWhereANeighbourExists) {
  struct Case {
    const char* room;
    // The down value is checked against BackArrow. The numbered rooms have side arrows, while the
    // two rooms reached from them have only the way back.
    bool left, down, right;
  };
  const Case cases[] = {
      {"Room_01", false, false, true},    {"Room_02", true, false, true}, {"Room_03", true, false, false},
      {"Room_01_01", false, true, false}, {"Room_02_01", false, true, false},
  };
  Session s;
  s.play("enter game");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.room);
    // Moves straight to the room, so the cases need no walkable path between them and can share
    // one session.
    s.rooms().MoveRoom(s.roomAt(c.room));
    EXPECT_EQ(s.room(), c.room);
    EXPECT_EQ(s.visible(kArrows + "LeftArrow"), c.left);
    EXPECT_EQ(s.visible(kArrows + "BackArrow"), c.down);
    EXPECT_EQ(s.visible(kArrows + "RightArrow"), c.right);
  }
  // A missing neighbour: nothing happens.
  s.rooms().MoveRoom(s.roomAt("Room_01"));
  // Room_01 has no left neighbour, so the call must leave the current room as it is.
  s.rooms().ChangeDirection(game::ArrowButton::Directions::Left);
  EXPECT_EQ(s.room(), "Room_01");
}

TEST(GameRooms, NestedMoveFromAnActivationHookLeavesTheFinalRoomsArrows) {
  Session s;
  s.play("enter game\ntap " + kArrows + "RightArrow");
  auto* hook = s.node(kRooms + "Room_02_01")->AddComponent<OnActivateHook>();
  hook->action = [&] {
    hook->action = nullptr;
    s.rooms().MoveRoom(s.roomAt("Room_03"));
  };
  // The tap moves into Room_02_01, whose hook moves on to Room_03 while the first move is still
  // running.
  s.play("tap " + kRooms + "Room_02/ShelfZoom");
  EXPECT_EQ(s.room(), "Room_03");
  // The inner move starts from Room_02_01, so that room, not Room_02, is the previous one. The
  // outer move must not overwrite this when it resumes.
  EXPECT_EQ(s.rooms().GetPreviousRoom(), "Room_02_01");
  EXPECT_FALSE(s.visible(kRooms + "Room_02_01"));
  EXPECT_FALSE(s.visible(kRooms + "Room_02"));
  EXPECT_TRUE(s.visible(kRooms + "Room_03"));
  // Room_02_01 would show only the back arrow. Seeing only the left one proves that the outer move
  // did not finish by drawing the arrows of the room it had aimed for.
  EXPECT_TRUE(s.visible(kArrows + "LeftArrow"));
  EXPECT_FALSE(s.visible(kArrows + "BackArrow"));
  EXPECT_FALSE(s.visible(kArrows + "RightArrow"));
}

TEST(GameRooms, PreviousRoomIsSetWhileTheActivationHookRuns) {
  Session s;
  std::vector<std::string> seen;
  auto* hook = s.node(kRooms + "Room_02")->AddComponent<OnActivateHook>();
  // Records the previous room at the moment Room_02 is activated. A value set only after
  // activation would show up here one move late.
  hook->action = [&] { seen.push_back(s.rooms().GetPreviousRoom()); };
  s.play("enter game\ntap " + kArrows + "RightArrow\ntap " + kRooms + "Room_02/ShelfZoom\ntap " + kArrows +
         "BackArrow");
  // Room_02 is activated twice: by the right arrow from Room_01, then by the back arrow from
  // Room_02_01.
  EXPECT_EQ(seen, (std::vector<std::string>{"Room_01", "Room_02_01"}));
  // Leaving for the title view keeps it; entering again shows the first room.
  s.gm().HideGame();
  EXPECT_EQ(s.rooms().GetCurrentRoom(), nullptr);
  EXPECT_FALSE(s.visible(kRooms + "Room_02"));
  EXPECT_EQ(s.rooms().GetPreviousRoom(), "Room_02_01");
  s.play("enter game\nexpect room Room_01");
  EXPECT_EQ(s.rooms().GetPreviousRoom(), "Room_02_01");
  EXPECT_TRUE(s.visible(kArrows + "RightArrow"));
  EXPECT_FALSE(s.visible(kArrows + "LeftArrow"));
}

TEST(GameRooms, MovingToTheCurrentRoomRedrawsIt) {
  Session s;
  int activations = 0;
  auto* hook = s.node(kRooms + "Room_01")->AddComponent<OnActivateHook>();
  hook->action = [&] { ++activations; };
  s.play("enter game");
  s.rooms().MoveRoom(s.roomAt("Room_01"));
  // Entering the game activates the room once, and the move to the same room does so again. That
  // move also counts as leaving it, so the room becomes its own previous room.
  EXPECT_EQ(activations, 2);
  EXPECT_EQ(s.rooms().GetPreviousRoom(), "Room_01");
}

// The input block lasts exactly the sum of the frame times (0.2+0.2+0.3 s =
// 42 frames): room, arrows and slots refuse taps until the last frame ends.
TEST(GameRooms, InputIsBlockedForTheWholeAnimation) {
  Session s;
  s.play("enter game\ntap " + kArrows + "RightArrow");
  EXPECT_NE(eng::WhyNotClickable(*s.node(Slot(0))), "");  // an empty slot is not tappable
  s.play("tap " + kRooms + "Room_02/Tin");
  auto* panel = s.driver.Get<eng::PanelGroup>(G + "/GamePanel");
  auto* itemPanel = s.driver.Get<eng::PanelGroup>(G + "/ItemPanel");
  // The tap's own frame started the 42 frames.
  for (int frame = 0; frame < 42; ++frame) {
    // The checks come before the step, so round 0 sees the state the tap left behind and the 42nd
    // step is the one that lifts the block. At 60 frames a second, 0.7 s makes 42 frames.
    ASSERT_FALSE(s.visible(kCommonUI)) << frame;
    ASSERT_FALSE(s.visible(kItemUI)) << frame;
    ASSERT_FALSE(panel->interactable) << frame;
    ASSERT_FALSE(itemPanel->interactable) << frame;
    ASSERT_NE(eng::WhyNotClickable(*s.node(kRooms + "Room_02/ShelfZoom")), "") << frame;
    s.driver.Frames(1);
  }
  EXPECT_TRUE(s.visible(kCommonUI));
  EXPECT_TRUE(s.visible(kItemUI));
  EXPECT_TRUE(panel->interactable && itemPanel->interactable);
  EXPECT_EQ(eng::WhyNotClickable(*s.node(kRooms + "Room_02/ShelfZoom")), "");
  // Slot 0 refused taps at the start because it was empty. It now holds the tin, so it takes them
  // once the block is over.
  EXPECT_EQ(eng::WhyNotClickable(*s.node(Slot(0))), "");
  EXPECT_FALSE(s.visible(kRooms + "Room_02/Tin"));
}

// Code that hides the room mid-animation stops it: no ShowUI, no redraw.
TEST(GameRooms, HidingTheRoomStopsItsAnimation) {
  Session s;
  // The first picture lasts 0.2 s and the second until 0.4 s, so after 0.3 s the second one is on
  // screen.
  s.play("enter game\ntap " + kArrows + "RightArrow\ntap " + kRooms + "Room_02/Tin\nwait 0.3");
  auto* image = s.driver.Get<eng::Image>(kRooms + "Room_02");
  EXPECT_EQ(image->sprite.path, "teststage/room_02_pick2");
  s.rooms().MoveRoom(s.roomAt("Room_01"));
  // One second is longer than what was left of the animation, so it would have ended by now had it
  // kept running.
  s.driver.Advance(1.0f);
  EXPECT_FALSE(s.visible(kCommonUI));
  EXPECT_FALSE(s.visible(kItemUI));
  EXPECT_EQ(image->sprite.path, "teststage/room_02_pick2");
  // Showing the room again redraws it from the store.
  s.rooms().MoveRoom(s.roomAt("Room_02"));
  EXPECT_EQ(image->sprite.path, "teststage/room_02_empty");
}

TEST(GameRooms, EmptyAnimationRedrawsWithinTheTap) {
  Session s;
  s.play("enter game\ntap " + kArrows + "RightArrow\ntap " + kRooms + "Room_02/ShelfZoom");
  // Called directly so that no frame passes before the checks: the item, the redraw and the return
  // of the controls must all have happened inside this call.
  s.node(kRooms + "Room_02_01/Coin")->GetComponent<game::EventButton>()->OnClicked();
  EXPECT_TRUE(s.items().HaveItem(kCoin));
  EXPECT_FALSE(s.visible(kRooms + "Room_02_01/CoinPicture"));
  EXPECT_FALSE(s.visible(kRooms + "Room_02_01/Coin"));
  EXPECT_TRUE(s.visible(kCommonUI));
}

TEST(GameRooms, HotSpotCallsSubscribersInOrderAndRemoveTakesTheLastPair) {
  Session s;
  std::vector<std::string> calls;
  struct Sub : eng::Component {
    std::vector<std::string>* calls;
    std::string name;
    void Hit(game::EventButton*) { calls->push_back(name); }
  };
  auto* x = s.node(kRooms + "Room_01")->AddComponent<Sub>();
  auto* y = s.node(kRooms + "Room_03")->AddComponent<Sub>();
  // Both subscribers write into one list, which records the order across them.
  x->calls = y->calls = &calls;
  x->name = "x";
  y->name = "y";
  game::EventButton fresh;
  fresh.OnClicked();  // nobody subscribed: nothing
  // Subscribes y, x, y. The same pair may be added twice and is then called twice.
  fresh.Clicked.Add(game::EventButton::ClickHandler::Of(y, &Sub::Hit));
  fresh.Clicked.Add(game::EventButton::ClickHandler::Of(x, &Sub::Hit));
  fresh.Clicked.Add(game::EventButton::ClickHandler::Of(y, &Sub::Hit));
  fresh.OnClicked();
  // A newly built handler with the same object and method is enough to find the pair. The last
  // match goes, leaving y, x; removing the first would have left x, y.
  fresh.Clicked.Remove(game::EventButton::ClickHandler::Of(y, &Sub::Hit));
  fresh.OnClicked();
  EXPECT_EQ(calls, (std::vector<std::string>{"y", "x", "y", "y", "x"}));
}

TEST(GameRooms, CreateAnimeParamBuildsSilentFrames) {
  const std::vector<eng::Sprite> pics = {{"a"}, {"b"}, {"c"}, {"d"}};
  auto list = game::EscapeGameUtils::CreateAnimeParam(pics);
  ASSERT_EQ(list.Count(), 4);
  for (auto& f : list) {
    EXPECT_FLOAT_EQ(f.Duration, 0.8f);
    EXPECT_EQ(f.Sound, "");
  }
  EXPECT_EQ(list[3].AnimeSprite.path, "d");
  // Two times for four pictures: the first two frames use them, and the frames past the end of the
  // list fall back to 0.8 s.
  auto timed = game::EscapeGameUtils::CreateAnimeParam(pics, {0.1f, 0.2f});
  EXPECT_FLOAT_EQ(timed[1].Duration, 0.2f);
  EXPECT_FLOAT_EQ(timed[2].Duration, 0.8f);
}

}  // namespace
