// Tweens: easing, start values, single-axis moves, paths, sequences, kill
// rules and dead targets; and the callback lists with their handles.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/callback_list.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/test_driver.h"
#include "engine/tween.h"
#include "engine/ui.h"
#include "test_components.h"

namespace {

// Gives each test a freshly loaded scene and one node to move. The node pointer is borrowed from
// the scene. Tests that check a value partway through mostly set the ease themselves, since the
// halfway value depends on the curve.
class TweenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Log::SetQuiet(true);
    driver = std::make_unique<eng::TestDriver>(eng::SourceRoot() / "tests/fixtures/engine");
    driver->Load("scenes/hooks.yaml");
    node = driver->Find("/Root/A");
  }
  eng::Tweens& tweens() { return eng::Engine::Get().GetTweens(); }
  std::unique_ptr<eng::TestDriver> driver;
  eng::Node* node = nullptr;
};

// Each curve at a few points, worked out by hand from its formula.
TEST(Easing, EveryCurveHasItsValues) {
  using eng::Ease;
  struct Row {
    Ease ease;
    float at[3];  // t = 0.25, 0.5, 0.75
  };
  // The Out curves mirror the In curves: OutQuad at 0.25 is 1 minus InQuad at 0.75, or 1 - 0.5625
  // = 0.4375. The InOut curves pass through 0.5 at the middle.
  const Row rows[] = {
      {Ease::Linear, {0.25f, 0.5f, 0.75f}},
      {Ease::InSine, {0.0761205f, 0.292893f, 0.617317f}},
      {Ease::OutSine, {0.382683f, 0.707107f, 0.92388f}},
      {Ease::InOutSine, {0.146447f, 0.5f, 0.853553f}},
      {Ease::InQuad, {0.0625f, 0.25f, 0.5625f}},
      {Ease::OutQuad, {0.4375f, 0.75f, 0.9375f}},
      {Ease::InOutQuad, {0.125f, 0.5f, 0.875f}},
      {Ease::InCubic, {0.015625f, 0.125f, 0.421875f}},
      {Ease::OutCubic, {0.578125f, 0.875f, 0.984375f}},
      {Ease::InOutCubic, {0.0625f, 0.5f, 0.9375f}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(static_cast<int>(r.ease));
    EXPECT_NEAR(eng::Evaluate(r.ease, 0), 0, 1e-6);
    EXPECT_NEAR(eng::Evaluate(r.ease, 1), 1, 1e-6);
    // Index i stands for t = 0.25 * (i + 1). The tolerance is wider than at the ends because the
    // sine rows are rounded to about six digits.
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(eng::Evaluate(r.ease, 0.25f * (i + 1)), r.at[i], 1e-5) << "t = " << 0.25 * (i + 1);
    // Outside 0..1 a curve holds its end.
    EXPECT_NEAR(eng::Evaluate(r.ease, 1.5f), 1, 1e-6);
  }
}

TEST_F(TweenTest, MoveYKeepsOtherAxesAndReadsStartWhenItStarts) {
  node->position = {10, 20, 0};
  auto t = tweens().MoveY(node, 120, 1.0f)->SetEase(eng::Ease::Linear);
  node->position.x = 50;  // changed after creation, before the first step
  node->position.y = 0;
  driver->Frames(30);
  // Halfway from 0 to 120 is 60. Had the start been read at creation, when y was 20, this would be
  // 70.
  EXPECT_NEAR(node->position.y, 60, 0.5);
  // The x set after creation survives, so the tween writes y alone and not a whole saved position.
  EXPECT_EQ(node->position.x, 50);
  driver->Frames(30);
  EXPECT_FLOAT_EQ(node->position.y, 120);
  EXPECT_FALSE(t->IsActive());
}

TEST_F(TweenTest, PathStartsAtCurrentPositionAndPassesThroughEveryPoint) {
  node->position = {0, 0, 0};
  std::vector<eng::Vec3> pts{{100, 0, 0}, {100, 100, 0}, {0, 100, 0}};
  // Four points make three segments of 10 steps each, plus the first point: 31 in all. Indexes 10
  // and 20 therefore fall exactly on the first two given points.
  auto line = eng::CatmullRomPolyline({{0, 0, 0}, pts[0], pts[1], pts[2]}, 10);
  ASSERT_EQ(line.size(), 31u);
  EXPECT_EQ(line.front(), (eng::Vec3{0, 0, 0}));
  EXPECT_NEAR(line[10].x, 100, 1e-4);
  EXPECT_NEAR(line[20].y, 100, 1e-4);
  EXPECT_EQ(line.back(), (eng::Vec3{0, 100, 0}));

  bool done = false;
  // The node's current position becomes the first point of the path, so pts holds only the points
  // still to be reached. The 1.5 s take 90 frames.
  tweens().Path(node, pts, 1.5f, 10)->SetEase(eng::Ease::Linear)->OnComplete([&] { done = true; });
  driver->Frames(45);
  // Half the arc length of this symmetric path is the middle of its middle
  // segment, where the uniform Catmull-Rom curve bulges out to x = 112.5.
  EXPECT_NEAR(node->position.x, 112.5, 0.5);
  // The middle of a uniform Catmull-Rom segment is (-p0 + 9*p1 + 9*p2 - p3) / 16. For y that is
  // (900 - 100) / 16 = 50, and for x it is 1800 / 16 = 112.5.
  EXPECT_NEAR(node->position.y, 50, 0.5);
  driver->Frames(45);
  EXPECT_TRUE(done);
  EXPECT_NEAR(node->position.x, 0, 1e-3);
  EXPECT_NEAR(node->position.y, 100, 1e-3);
}

// The timeline is: x and scale from 0 to 0.5 s, a pause to 1.0 s, the callback, then y from 1.0 to
// 1.5 s.
TEST_F(TweenTest, SequenceAppendRunsAfterJoinRunsAlongside) {
  node->position = {0, 0, 0};
  node->scale = {1, 1, 1};
  std::vector<std::string> order;
  auto seq = tweens().NewSequence();
  seq->Append(tweens().MoveX(node, 100, 0.5f)->SetEase(eng::Ease::Linear));
  seq->Join(tweens().ScaleTo(node, {2, 2, 2}, 0.5f)->SetEase(eng::Ease::Linear));
  seq->AppendInterval(0.5f);
  seq->AppendCallback([&] { order.push_back("callback"); });
  seq->Append(tweens().MoveY(node, 50, 0.5f)->SetEase(eng::Ease::Linear)->OnComplete([&] { order.push_back("y done"); }));
  seq->OnComplete([&] { order.push_back("sequence done"); });
  driver->Frames(15);
  EXPECT_NEAR(node->position.x, 50, 1);
  EXPECT_NEAR(node->scale.x, 1.5f, 0.05f);
  EXPECT_EQ(node->position.y, 0);
  driver->Frames(45);  // 1.0 s: the interval has passed
  EXPECT_FLOAT_EQ(node->position.x, 100);
  EXPECT_EQ(node->position.y, 0);
  // Now at 1.25 s: the callback has fired and y is halfway to 50, but neither completion has been
  // reported.
  driver->Frames(15);
  EXPECT_EQ(order, std::vector<std::string>{"callback"});
  EXPECT_NEAR(node->position.y, 25, 1);
  // This makes 95 frames against the 90 needed, so both completions have run, the part's own
  // before that of the whole sequence.
  driver->Frames(20);
  EXPECT_EQ(order, (std::vector<std::string>{"callback", "y done", "sequence done"}));
}

TEST_F(TweenTest, JoinRightAfterAnIntervalStartsWhenTheIntervalEnds) {
  node->position = {0, 0, 0};
  auto seq = tweens().NewSequence();
  seq->Append(tweens().MoveX(node, 100, 0.5f)->SetEase(eng::Ease::Linear));
  seq->AppendInterval(0.5f);
  seq->Join(tweens().MoveY(node, 100, 0.5f)->SetEase(eng::Ease::Linear));
  driver->Frames(45);  // 0.75 s: in the interval
  // If Join started together with the interval at 0.5 s, y would already be near 50 here.
  EXPECT_EQ(node->position.y, 0);
  driver->Frames(30);  // 1.25 s
  // The interval ends at 1.0 s, so at 1.25 s the 0.5 s move is halfway.
  EXPECT_NEAR(node->position.y, 50, 1);
}

TEST_F(TweenTest, KillRules) {
  int calls = 0;
  auto a = tweens().MoveX(node, 100, 1.0f)->OnComplete([&] { ++calls; });
  driver->Frames(1);
  // Kill(false) stops the tween where it is and does not run its completion callback.
  a->Kill(false);
  EXPECT_EQ(calls, 0);
  a->Kill(true);  // already finished: nothing
  EXPECT_EQ(calls, 0);

  auto b = tweens().MoveX(node, 70, 1.0f)->OnComplete([&] { ++calls; });
  // No frame has run since b was created, so completing by Kill must work even on a tween that has
  // not taken its first step.
  b->Kill(true);  // jumps to the end
  EXPECT_EQ(calls, 1);
  EXPECT_FLOAT_EQ(node->position.x, 70);

  // Kill from inside its own callback.
  eng::TweenPtr c;
  // The callback captures c by reference because c is still empty when the lambda is built; a copy
  // would hold no tween. Killing it from here, even with true, must not run the callback a second
  // time, so calls goes only from 1 to 2.
  c = tweens().MoveX(node, 10, 0.1f)->OnComplete([&] {
    ++calls;
    c->Kill(true);
    c->Kill(false);
  });
  driver->Frames(10);
  EXPECT_EQ(calls, 2);
}

TEST_F(TweenTest, TweenKeepsRunningWhileHiddenAndEndsSilentlyWithItsTarget) {
  int calls = 0;
  tweens().MoveX(node, 100, 0.5f)->OnComplete([&] { ++calls; });
  // Hiding the node stops sequences, but a tween goes on to its end and still reports completion.
  node->SetActive(false);
  driver->Frames(30);
  EXPECT_EQ(calls, 1);
  EXPECT_FLOAT_EQ(node->position.x, 100);

  auto* img = node->AddComponent<eng::Image>();
  tweens().AlphaTo(img, 0, 1.0f)->OnComplete([&] { ++calls; });
  tweens().Fade(nullptr, 0, 1.0f)->OnComplete([&] { ++calls; });  // no target at all
  // Both pending tweens, one with a dying target and one with none, must end without calling back.
  // The checks below no longer touch node.
  eng::Engine::Get().Destroy(node);
  driver->Frames(90);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(tweens().ActiveCount(), 0u);
}

TEST_F(TweenTest, TwoTweensMayDriveOneProperty) {
  tweens().MoveX(node, 100, 1.0f)->SetEase(eng::Ease::Linear);
  tweens().MoveX(node, -100, 0.5f)->SetEase(eng::Ease::Linear);
  // Neither tween cancels the other. Both write x in every frame until the shorter one ends at 30
  // frames; after that the longer one alone sets x and finishes at 100.
  driver->Frames(30);  // the later one wrote last and finished
  EXPECT_FLOAT_EQ(node->position.x, -100);
  driver->Frames(30);
  EXPECT_FLOAT_EQ(node->position.x, 100);
}

// A picture's fade changes its opacity only, on its easing curve, from the
// opacity it has when the fade begins.
TEST_F(TweenTest, AlphaFadesOpacityAloneOnItsCurve) {
  auto* img = node->AddComponent<eng::Image>();
  img->color = {0.2f, 0.4f, 0.6f, 0.3f};
  auto t = tweens().AlphaTo(img, 0, 1.0f)->SetEase(eng::Ease::OutSine);
  img->color.a = 1;  // set after creation: the fade starts from here
  driver->Frames(30);
  // From opacity 1 the halfway value is 1 - 0.707 = 0.293. Starting from the 0.3 set before
  // creation would give about 0.088, and a linear fade 0.5.
  EXPECT_NEAR(img->color.a, 1 - std::sin(3.14159265f / 4), 0.02f);
  EXPECT_FLOAT_EQ(img->color.r, 0.2f);
  EXPECT_FLOAT_EQ(img->color.g, 0.4f);
  EXPECT_FLOAT_EQ(img->color.b, 0.6f);
  driver->Frames(30);
  EXPECT_FLOAT_EQ(img->color.a, 0);
  EXPECT_FALSE(t->IsActive());
}

TEST_F(TweenTest, UniformScaleSetsEveryAxisAlike) {
  node->scale = {1, 2, 3};
  tweens().ScaleTo(node, 1.2f, 1.0f);  // default easing
  driver->Frames(30);
  const float mid = 1 + 0.2f * eng::Evaluate(eng::kDefaultEase, 0.5f);
  EXPECT_NEAR(node->scale.x, mid, 0.01f);
  // Each axis starts from its own value and heads for the shared 1.2, so y shrinks from 2 while x
  // grows from 1.
  EXPECT_NEAR(node->scale.y, 2 + (1.2f - 2) * eng::Evaluate(eng::kDefaultEase, 0.5f), 0.01f);
  driver->Frames(30);
  EXPECT_FLOAT_EQ(node->scale.x, 1.2f);
  EXPECT_FLOAT_EQ(node->scale.y, 1.2f);
  EXPECT_FLOAT_EQ(node->scale.z, 1.2f);
}

// A picture that appears, then rises, grows and fades together: the three
// joined parts start when the fade-in ends and read their start values then,
// so the fade-out starts from full opacity.
TEST_F(TweenTest, AppearThenRiseGrowAndFadeTogether) {
  auto* img = node->AddComponent<eng::Image>();
  img->color.a = 0;
  node->position = {0, 100, 0};
  node->scale = {1, 1, 1};
  int done = 0;
  auto seq = tweens().NewSequence();
  seq->Append(tweens().AlphaTo(img, 1, 0.05f));
  seq->Append(tweens().MoveY(node, 600, 6.0f)->SetEase(eng::Ease::OutSine));
  seq->Join(tweens().ScaleTo(node, 1.2f, 6.0f));
  // This tween is created while the opacity is still 0. If it read its start then, it would fade
  // from 0 to 0 and the picture would vanish as soon as the rise began.
  seq->Join(tweens().AlphaTo(img, 0, 6.0f)->SetEase(eng::Ease::OutSine));
  seq->OnComplete([&] { ++done; });
  // The 0.05 s fade-in takes 3 frames; the three joined parts then last 360 frames, checked at 180
  // and at the end.
  driver->Frames(3);  // 0.05 s
  EXPECT_FLOAT_EQ(img->color.a, 1);
  EXPECT_NEAR(node->position.y, 100, 1);
  driver->Frames(180);  // 3 s into the rise
  const float k = std::sin(3.14159265f / 4);  // out-sine at half the rise
  EXPECT_NEAR(node->position.y, 100 + 500 * k, 3);
  EXPECT_NEAR(img->color.a, 1 - k, 0.02f);
  // More than 1.1 halfway from 1 to 1.2 means the default ease is past 0.5 at its midpoint.
  EXPECT_GT(node->scale.x, 1.1f);
  EXPECT_EQ(node->scale.x, node->scale.y);
  driver->Frames(180);
  EXPECT_EQ(done, 1);
  EXPECT_FLOAT_EQ(node->position.y, 600);
  EXPECT_FLOAT_EQ(node->scale.z, 1.2f);
  EXPECT_FLOAT_EQ(img->color.a, 0);
}

// --- Callback lists and handles -----------------------------------------

struct Listener : eng::Object {
  // Borrowed; it must be set before the list is invoked, because both methods write to it without
  // a check.
  std::vector<std::string>* log;
  std::string name;
  // Needed only by a listener subscribed with OnceThenLeave; On does not use it.
  eng::CallbackList<int>* list = nullptr;
  void On(int v) { log->push_back(name + std::to_string(v)); }
  void OnceThenLeave(int v) {
    log->push_back(name + "-once" + std::to_string(v));
    // Unsubscribes while the list is in the middle of calling this very method, so the list must
    // tolerate changes during Invoke.
    list->Remove(this, &Listener::OnceThenLeave);
  }
};

TEST(CallbackList, PairsMayRepeatRemoveTakesLastAndDispatchUsesSnapshot) {
  std::vector<std::string> log;
  eng::CallbackList<int> list;
  Listener a, b;
  a.log = b.log = &log;
  a.name = "a";
  b.name = "b";
  b.list = &list;
  list.Add(&a, &Listener::On);
  list.Add(&a, &Listener::On);
  list.Add(&b, &Listener::OnceThenLeave);
  list.Invoke(1);
  EXPECT_EQ(log, (std::vector<std::string>{"a1", "a1", "b-once1"}));
  log.clear();
  // Takes out one of the two equal pairs, so a is called once from now on. b already removed
  // itself during the first Invoke.
  list.Remove(&a, &Listener::On);
  list.Invoke(2);
  EXPECT_EQ(log, (std::vector<std::string>{"a2"}));
  log.clear();
  // A pair matches on both object and method: b was subscribed with OnceThenLeave, so asking for
  // On finds nothing.
  list.Remove(&b, &Listener::On);  // never added: nothing happens
  list.Invoke(3);
  EXPECT_EQ(log, (std::vector<std::string>{"a3"}));
}

TEST(CallbackList, DeadSubscribersAreSkipped) {
  std::vector<std::string> log;
  eng::CallbackList<int> list;
  auto dying = std::make_unique<Listener>();
  dying->log = &log;
  dying->name = "dead";
  list.Add(dying.get(), &Listener::On);
  eng::Handle<Listener> h(dying.get());
  // Deletes the listener without unsubscribing it. Both the handle and the list must notice that
  // the object is gone rather than use the old pointer.
  dying.reset();
  EXPECT_FALSE(h);
  list.Invoke(1);
  EXPECT_TRUE(log.empty());
  // Counted after the dispatch, so the test does not fix whether the dead pair is dropped at
  // deletion or during Invoke.
  EXPECT_EQ(list.Count(), 0u);
}

TEST(CallbackList, ADispatchCallsEveryPairSubscribedWhenItBegan) {
  std::vector<std::string> log;
  eng::CallbackList<int> list;
  Listener a, b;
  a.log = b.log = &log;
  a.name = "a";
  b.name = "b";
  // Subscribed between a and b, so it removes b's pair after a has been called but before b's turn
  // comes.
  struct Remover : eng::Object {
    eng::CallbackList<int>* list;
    Listener* victim;
    void Go(int) { list->Remove(victim, &Listener::On); }
  } r;
  r.list = &list;
  r.victim = &b;
  list.Add(&a, &Listener::On);
  list.Add(&r, &Remover::Go);
  list.Add(&b, &Listener::On);
  list.Invoke(7);
  EXPECT_EQ(log, (std::vector<std::string>{"a7", "b7"}));  // removed, but part of this dispatch
  log.clear();
  // Go runs again here and asks for a pair that is already gone, which has no effect.
  list.Invoke(8);
  EXPECT_EQ(log, (std::vector<std::string>{"a8"}));
}

}  // namespace
