// Dunlin's self-moving pictures on the real scene: the smokehouse stove's
// puffs in turn, a puff stopped mid-rise, the dog's thought bubbles and one
// bubble shown twice.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/node.h"
#include "game/stages/dunlin/dunlin_04_01_02_manager.h"
#include "game/stages/dunlin/dunlin_smoke_manager.h"
#include "game/stages/dunlin/dunlin_soul_manager.h"
#include "stage_session.h"

using namespace stage_test;

namespace {

const char* kScene = "scenes/dunlin.yaml";
const std::string kStove = "Room_04_01_02";
const std::string kPuff = kRooms + kStove + "/Puffs/Puff_";

std::vector<bool> puffsShown(StageSession& s) {
  std::vector<bool> shown;
  for (int i = 1; i <= 4; ++i) shown.push_back(s.visible(kPuff + std::to_string(i)));
  return shown;
}

TEST(DunlinSmoke, StartsOnTheNextShowingThenFourInTurnAndARest) {
  StageSession s(kScene, {1});
  s.hold({9});
  s.enter(kStove);
  s.select(9);
  s.tapIn(kStove, "Use_Stove");
  s.driver.Advance(2.5f);  // the use's frames, then a plain redraw
  EXPECT_EQ(s.roomSprite(kStove), "dunlin/room_04_01_02_lit");
  EXPECT_EQ(puffsShown(s), (std::vector<bool>{false, false, false, false}));

  s.enter("Room_04_01");
  s.enter(kStove);
  auto* stove = s.driver.Get<game::Dunlin_04_01_02_Manager>(kRooms + kStove);
  ASSERT_NE(stove, nullptr);
  EXPECT_EQ(stove->CurrentIndex(), 0);
  struct Moment {
    float at;  // seconds since the view was shown
    std::vector<bool> shown;
  };
  const Moment moments[] = {
      {0.4f, {false, false, false, false}}, {0.6f, {true, false, false, false}}, {2.1f, {true, true, false, false}},
      {3.6f, {true, true, true, false}},   {5.1f, {true, true, true, true}},    {8.6f, {false, true, true, true}},
      // each rises for 8 s: the first is back after the 5 s rest, as the second hides
      {9.9f, {false, true, true, true}},   {10.1f, {true, false, true, true}},
  };
  float now = 0;
  for (const Moment& m : moments) {
    s.driver.Advance(m.at - now);
    now = m.at;
    EXPECT_EQ(puffsShown(s), m.shown) << "at " << m.at << " s";
  }
  // Leaving stops the turn and hides every puff; the next showing starts over.
  s.enter("Room_04_01");
  EXPECT_EQ(puffsShown(s), (std::vector<bool>{false, false, false, false}));
  s.enter(kStove);
  s.driver.Advance(0.6f);
  EXPECT_EQ(puffsShown(s), (std::vector<bool>{true, false, false, false}));
}

TEST(DunlinSmoke, PuffHiddenMidRiseStartsAgainFromTheBottom) {
  StageSession s(kScene, {1, 14});
  s.enter(kStove);
  eng::Node* puff = s.driver.Find(kPuff + "1");
  ASSERT_NE(puff, nullptr);
  auto* motion = puff->GetComponent<game::Dunlin_Smoke_Manager>();
  ASSERT_NE(motion, nullptr);
  s.driver.Advance(2.5f);  // shown at 0.5 s, risen for 2 s
  EXPECT_TRUE(motion->IsMoving());
  EXPECT_GT(puff->position.y, 100);
  puff->SetActive(false);
  EXPECT_FALSE(motion->IsMoving());
  const float stoppedAt = puff->position.y;
  s.driver.Advance(0.5f);
  EXPECT_EQ(puff->position.y, stoppedAt);
  puff->SetActive(true);
  EXPECT_EQ(puff->position, (eng::Vec3{motion->defaultPosX, 0, 0}));
  s.driver.Advance(8.1f);  // a whole rise: 600 up, then it hides itself
  EXPECT_FALSE(puff->ActiveSelf());
}

TEST(DunlinBubbles, RiseOnePerSecondAndLeavingStopsTheRest) {
  StageSession s(kScene, {1});
  s.enter("Room_03");
  const std::string bubble = kRooms + "Room_03/Bubbles/Bubble_";
  auto shown = [&] {
    return std::vector<bool>{s.visible(bubble + "1"), s.visible(bubble + "2"), s.visible(bubble + "3")};
  };
  s.tapIn("Room_03", "Talk_Dog");
  EXPECT_EQ(s.roomSprite("Room_03"), "dunlin/dog_talk_1");
  s.driver.Advance(0.6f);
  EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
  s.driver.Advance(1.0f);
  EXPECT_EQ(shown(), (std::vector<bool>{true, true, false}));
  s.enter("Room_03_02");
  s.enter("Room_03");
  s.driver.Advance(2.0f);
  EXPECT_EQ(shown(), (std::vector<bool>{false, false, false}));
}

TEST(DunlinBubbles, EachShowingStartsLowUnscaledAndIsOpaqueAtOnce) {
  StageSession s(kScene, {1});
  s.enter("Room_03");
  eng::Node* b = s.driver.Find(kRooms + "Room_03/Bubbles/Bubble_2");
  ASSERT_NE(b, nullptr);
  auto* image = b->GetComponent<eng::Image>();
  auto* motion = b->GetComponent<game::Dunlin_Soul_Manager>();
  ASSERT_NE(image, nullptr);
  ASSERT_NE(motion, nullptr);
  for (int showing = 0; showing < 2; ++showing) {
    SCOPED_TRACE(showing);
    b->SetActive(true);
    EXPECT_EQ(b->position, (eng::Vec3{motion->defaultPosX, 100, 0}));
    EXPECT_EQ(b->scale, (eng::Vec3{1, 1, 1}));
    s.driver.Frames(3);  // 0.05 s
    EXPECT_FLOAT_EQ(image->color.a, 1);
    s.driver.Advance(3.0f);
    EXPECT_GT(b->position.y, 300);
    EXPECT_GT(b->scale.x, 1.05f);
    EXPECT_LT(image->color.a, 0.5f);
    if (showing == 0) b->SetActive(false);  // hidden mid-rise: the next showing starts over
  }
  s.driver.Advance(3.1f);
  EXPECT_FALSE(b->ActiveSelf());
  EXPECT_FLOAT_EQ(b->position.y, 600);
}

}  // namespace
