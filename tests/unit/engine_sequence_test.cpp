// Timed sequences: timing in whole frame steps, ownership, stopping by
// hiding, sub-sequences, re-entrant stops, exceptions.
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/sequence.h"
#include "engine/test_driver.h"
#include "test_components.h"

using testing_components::Journal;
using testing_components::Recorder;

namespace {

// Each test loads the scene afresh, so no sequence carries over from an earlier one. The owner
// pointer is borrowed from the loaded scene and is good only while that scene and its node exist.
class SequenceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Journal().clear();
    eng::Log::SetQuiet(true);
    driver = std::make_unique<eng::TestDriver>(eng::SourceRoot() / "tests/fixtures/engine");
    driver->Load("scenes/hooks.yaml");
    owner = driver->Get<Recorder>("/Root/A");
  }
  long long frame() const { return eng::Engine::Get().FrameCount(); }
  std::unique_ptr<eng::TestDriver> driver;
  Recorder* owner = nullptr;
};

// Counts its own destruction, so a test can see when a coroutine frame holding it is torn down.
// The int it points to must outlive the sequence.
struct Guard {
  int* destroyed;
  ~Guard() { ++*destroyed; }
};

// Logs the frame number at the start and after each wait, giving one entry more than there are
// waits. The waits are taken by value because the coroutine outlives the braced list at the call;
// the log is a reference and must outlive the sequence.
eng::Sequence Steps(std::vector<long long>& at, std::vector<float> waits) {
  at.push_back(eng::Engine::Get().FrameCount());
  for (float w : waits) {
    co_await eng::Wait(w);
    at.push_back(eng::Engine::Get().FrameCount());
  }
}

// Float rounding makes these cases matter: 0.7f times 60 is just under 42 and 1.0f / 60 times 60
// just over 1 in exact arithmetic, yet they must give 42 and 1. Zero still costs one step.
TEST_F(SequenceTest, WaitsCountWholeFrameSteps) {
  struct Case {
    float seconds;
    int steps;
  } cases[] = {{0.0f, 1}, {0.001f, 1}, {1.0f / 60, 1}, {0.7f, 42}, {0.5f, 30}, {1.5f, 90}, {2.0f, 120}};
  for (auto c : cases) EXPECT_EQ(eng::SecondsToSteps(c.seconds), c.steps) << c.seconds;
}

TEST_F(SequenceTest, StartRunsAtOnceAndResumesInTheNthFrame) {
  std::vector<long long> at;
  const long long start = frame();
  owner->StartSequence(Steps(at, {0.7f, 0.0f}));
  ASSERT_EQ(at.size(), 1u);  // ran up to its first wait inside the call
  EXPECT_EQ(at[0], start);
  // One frame short of the 42 steps in 0.7 s, so a wait that ended a frame early would show here.
  driver->Frames(41);
  EXPECT_EQ(at.size(), 1u);
  driver->Frames(1);
  ASSERT_EQ(at.size(), 2u);
  EXPECT_EQ(at[1], start + 42);
  driver->Frames(1);  // a zero wait still yields one frame
  ASSERT_EQ(at.size(), 3u);
  EXPECT_EQ(at[2], start + 43);
}

TEST_F(SequenceTest, ZeroWaitLoopNeverHangs) {
  int turns = 0;
  // The captures live in the lambda object, not in the coroutine frame, so the lambda must be a
  // named local that outlasts the sequence. The other capturing lambdas here follow the same rule.
  auto loop = [&]() -> eng::Sequence {
    for (;;) {
      ++turns;
      co_await eng::Wait(0);
    }
  };
  owner->StartSequence(loop());
  driver->Frames(5);
  // One turn runs inside StartSequence and one in each of the five frames.
  EXPECT_EQ(turns, 6);
}

TEST_F(SequenceTest, HidingTheNodeStopsSequencesAndRunsRaii) {
  int destroyed = 0;
  bool reachedEnd = false;
  auto seq = [&]() -> eng::Sequence {
    Guard g{&destroyed};
    co_await eng::Wait(1.0f);
    reachedEnd = true;
  };
  auto handle = owner->StartSequence(seq());
  EXPECT_TRUE(handle.IsRunning());
  driver->Find("/Root")->SetActive(false);  // hiding a parent counts
  // No frame has run since the hide, so the coroutine frame was destroyed inside SetActive itself.
  EXPECT_EQ(destroyed, 1);
  EXPECT_FALSE(handle.IsRunning());
  driver->Find("/Root")->SetActive(true);
  // The wait was 60 steps; 90 frames after showing the node again prove that a stopped sequence is
  // not resumed.
  driver->Frames(90);
  EXPECT_FALSE(reachedEnd);
}

TEST_F(SequenceTest, StartingOnHiddenComponentIsLoggedNoOp) {
  bool ran = false;
  auto seq = [&]() -> eng::Sequence {
    ran = true;
    co_return;
  };
  driver->Find("/Root/A")->SetActive(false);
  auto h = owner->StartSequence(seq());
  // Calling the lambda only creates the sequence. Its body would first run in StartSequence, which
  // refused it.
  EXPECT_FALSE(ran);
  EXPECT_FALSE(h.IsRunning());
  EXPECT_NE(eng::Log::Lines().back().find("sequence not started"), std::string::npos);
}

TEST_F(SequenceTest, AwaitedSubSequenceRunsInlineAndStopsWithItsParent) {
  std::vector<std::string> steps;
  int childDestroyed = 0;
  auto child = [&]() -> eng::Sequence {
    Guard g{&childDestroyed};
    steps.push_back("child start");
    co_await eng::Wait(0.5f);
    steps.push_back("child end");
  };
  auto instant = [&]() -> eng::Sequence {
    steps.push_back("instant");
    co_return;
  };
  auto parent = [&]() -> eng::Sequence {
    steps.push_back("parent start");
    co_await instant();  // finishes without a frame boundary
    steps.push_back("after instant");
    co_await child();
    steps.push_back("parent end");
  };
  owner->StartSequence(parent());
  EXPECT_EQ(steps, (std::vector<std::string>{"parent start", "instant", "after instant", "child start"}));
  // The child's 0.5 s is 30 steps, and the parent carries on in the same frame in which the child
  // ends.
  driver->Frames(30);
  EXPECT_EQ(steps.back(), "parent end");
  EXPECT_EQ(childDestroyed, 1);

  steps.clear();
  auto h = owner->StartSequence(parent());
  owner->StopSequence(h);
  EXPECT_EQ(childDestroyed, 2);  // the awaited child went with its parent
  driver->Frames(40);
  EXPECT_EQ(steps.back(), "child start");
}

TEST_F(SequenceTest, SequenceThatHidesItsOwnerIsDestroyedOnlyWhenItSuspends) {
  int destroyed = 0;
  std::vector<std::string> steps;
  auto seq = [&]() -> eng::Sequence {
    Guard g{&destroyed};
    co_await eng::Wait(0.1f);
    // Reached at step 6. The frame cannot be destroyed while its code is running, so teardown
    // waits for the next co_await.
    driver->Find("/Root/A")->SetActive(false);  // stops this very sequence
    steps.push_back("still running after the hide");
    EXPECT_EQ(destroyed, 0);
    co_await eng::Wait(0.1f);
    steps.push_back("never");
  };
  owner->StartSequence(seq());
  driver->Frames(20);
  EXPECT_EQ(steps, (std::vector<std::string>{"still running after the hide"}));
  EXPECT_EQ(destroyed, 1);
}

TEST_F(SequenceTest, WaitUntilChecksFromTheNextFrame) {
  bool flag = true;
  long long resumed = -1;
  auto seq = [&]() -> eng::Sequence {
    co_await eng::WaitUntil{[&] { return flag; }};
    resumed = eng::Engine::Get().FrameCount();
  };
  const long long start = frame();
  owner->StartSequence(seq());
  EXPECT_EQ(resumed, -1);
  // The flag was true all along, but the condition is not tested inside StartSequence, so resuming
  // takes one frame.
  driver->Frames(1);
  EXPECT_EQ(resumed, start + 1);

  flag = false;
  resumed = -1;
  owner->StartSequence(seq());
  driver->Frames(3);
  EXPECT_EQ(resumed, -1);
  flag = true;
  driver->Frames(1);
  EXPECT_EQ(resumed, frame());
}

TEST_F(SequenceTest, ExceptionEndsTheSequenceAndIsLoggedWithItsOwner) {
  bool after = false;
  auto child = []() -> eng::Sequence {
    co_await eng::Wait(0.1f);
    throw std::runtime_error("broken frame list");
  };
  auto seq = [&]() -> eng::Sequence {
    // The child throws at step 6; the exception ends the parent too, so the line after this await
    // is skipped.
    co_await child();
    after = true;
  };
  auto h = owner->StartSequence(seq());
  driver->Frames(10);
  EXPECT_FALSE(after);
  EXPECT_FALSE(h.IsRunning());
  bool logged = false;
  for (auto& l : eng::Log::Lines())
    if (l.find("Recorder at /Root/A: broken frame list") != std::string::npos) logged = true;
  EXPECT_TRUE(logged);
}

TEST_F(SequenceTest, DestroyingTheOwnerStopsItsSequences) {
  int destroyed = 0;
  auto seq = [&]() -> eng::Sequence {
    Guard g{&destroyed};
    co_await eng::Wait(5.0f);
  };
  auto h = owner->StartSequence(seq());
  eng::Engine::Get().Destroy(driver->Find("/Root/A"));
  // The checks come after a full frame, so the test allows the teardown to happen either in
  // Destroy or later in that frame.
  driver->Frames(1);
  EXPECT_EQ(destroyed, 1);
  EXPECT_FALSE(h.IsRunning());
}

}  // namespace
