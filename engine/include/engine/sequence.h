// Timed sequences as C++20 coroutines.
//
//   Sequence Blink(Image* img) {
//     for (int i = 0; i < 3; ++i) {
//       img->enabled = !img->enabled;
//       co_await Wait(0.2f);
//     }
//   }
//   component->StartSequence(Blink(img));
//
// Rules:
// - Starting a sequence runs it at once, inside the starting call, up to its
//   first wait. It is owned by the component it was started on.
// - Time is counted in whole frame steps of 1/60 s: Wait(s) lasts
//   max(1, round(s * 60)) steps and resumes in that many'th frame after it
//   began (Wait(0) still yields to the next frame, so a loop of zero waits
//   cannot hang the game). 0.7 s is 42 steps.
// - WaitUntil(pred) checks pred from the next frame on, once per frame.
// - `co_await OtherSequence()` runs the other sequence at once, inside the
//   awaiting one; the awaiting one goes on when it finishes. An awaited
//   sub-sequence stops with the sequence that awaits it.
// - A sequence started during a frame is not stepped again in that frame.
// - Stopping a sequence destroys its coroutine frame, so RAII clean-up of its
//   locals runs. A sequence stopped while it is running (its own code hid its
//   owner) is destroyed once it suspends, never under its own feet.
// - Exceptions escaping a sequence are logged with the owner and end it.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "engine/object.h"

namespace eng {

class Component;
class SequenceRunner;

constexpr int kStepsPerSecond = 60;
constexpr float kStepSeconds = 1.0f / kStepsPerSecond;
int SecondsToSteps(float seconds);  // max(1, round(seconds * 60))

class [[nodiscard]] Sequence {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle h) noexcept;
    void await_resume() noexcept {}
  };

  struct promise_type {
    long long resumeStep = 0;
    std::function<bool()> until;
    long long untilAfterStep = 0;
    Handle child;   // awaited sub-sequence, owned
    Handle parent;  // the sequence awaiting this one
    bool done = false;
    std::exception_ptr error;

    Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
    ~promise_type() {
      if (child) child.destroy();
    }
  };

  Sequence() = default;
  explicit Sequence(Handle h) : h_(h) {}
  Sequence(Sequence&& o) noexcept : h_(o.h_) { o.h_ = nullptr; }
  Sequence& operator=(Sequence&& o) noexcept {
    if (this != &o) {
      if (h_) h_.destroy();
      h_ = o.h_;
      o.h_ = nullptr;
    }
    return *this;
  }
  ~Sequence() {
    if (h_) h_.destroy();
  }
  Handle Release() {
    Handle h = h_;
    h_ = nullptr;
    return h;
  }
  bool Valid() const { return static_cast<bool>(h_); }

  // Awaiting a sequence runs it as a sub-sequence.
  bool await_ready() const noexcept { return !h_ || h_.done(); }
  std::coroutine_handle<> await_suspend(Handle awaiting) noexcept;
  void await_resume();  // frees the finished sub-sequence, rethrows its error

 private:
  Handle h_;
  Handle awaiting_;
};

struct WaitSteps {
  int steps;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const noexcept;
  void await_resume() const noexcept {}
};
inline WaitSteps Wait(float seconds) { return WaitSteps{SecondsToSteps(seconds)}; }
inline WaitSteps WaitFrames(int frames) { return WaitSteps{frames < 1 ? 1 : frames}; }

struct WaitUntil {
  std::function<bool()> pred;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

// A started sequence; reads as not running once it ended or was stopped.
class SequenceHandle {
 public:
  SequenceHandle() = default;
  explicit SequenceHandle(SequenceRunner* r);
  bool IsRunning() const;
  SequenceRunner* Runner() const { return runner_.Get(); }

 private:
  Handle<SequenceRunner> runner_;
};

class SequenceRunner : public Object {
 public:
  Handle<Component> owner;
  std::string ownerDescription;  // for log lines after the owner died
  Sequence::Handle root;
  bool running = false;
  bool stopRequested = false;
  bool finished = false;
  ~SequenceRunner() override;
};

// Steps every running sequence once per frame. One per engine.
class SequenceScheduler {
 public:
  static SequenceScheduler& Get();
  long long Step() const { return step_; }
  void BeginFrame(int steps = 1) { step_ += steps; }
  void StepAll();
  // Steps until the first running sequence resumes (at most max); 1 while
  // one waits on a condition, which is tested every frame.
  int StepsUntilNextResume(int max) const;

  SequenceHandle Start(Component& owner, Sequence seq);
  void Stop(SequenceRunner* r);
  void StopAllOf(Component& owner);
  std::size_t RunningCount() const;
  void Clear();

 private:
  void resume(SequenceRunner& r, Sequence::Handle innermost);
  void finish(SequenceRunner& r);
  std::vector<std::unique_ptr<SequenceRunner>> runners_;
  long long step_ = 0;
  bool stepping_ = false;
};

}  // namespace eng
