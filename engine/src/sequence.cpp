/*
 * Runs coroutines on behalf of components. Start wraps a Sequence in a runner and resumes it at
 * once, up to its first wait; a wait stores a step number or a predicate in the promise, and
 * StepAll resumes the innermost coroutine once that condition holds. Awaiting another Sequence
 * links the two promises, and control passes straight from one coroutine to the other. Ended
 * runners stay in the list, marked finished, until StepAll or Clear removes them.
 */
#include "engine/sequence.h"

#include <algorithm>
#include <cmath>

#include "engine/component.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/node.h"

namespace eng {

// Never less than one step, so a zero or negative wait still yields once. At 60 steps per second,
// 0.02 s is 1.2 steps and becomes 1.
int SecondsToSteps(float seconds) {
  const long steps = std::lround(static_cast<double>(seconds) * kStepsPerSecond);
  return steps < 1 ? 1 : static_cast<int>(steps);
}

// Returning the parent resumes the awaiting sequence directly; without one, the no-op handle hands
// control back to whoever called resume().
std::coroutine_handle<> Sequence::FinalAwaiter::await_suspend(Handle h) noexcept {
  h.promise().done = true;
  if (auto parent = h.promise().parent) return parent;
  return std::noop_coroutine();
}

std::coroutine_handle<> Sequence::await_suspend(Handle awaiting) noexcept {
  // The awaiting sequence's promise owns the child from here on, so stopping
  // the awaiting sequence destroys the child with it.
  Handle child = Release();
  // Both links are needed: parent tells the child whom to resume at its end, and child lets
  // StepAll find the coroutine that is really waiting.
  child.promise().parent = awaiting;
  awaiting.promise().child = child;
  awaiting_ = awaiting;
  return child;  // run the sub-sequence now, inside the awaiting one
}

void Sequence::await_resume() {
  if (!awaiting_) return;  // nothing was run
  Handle child = awaiting_.promise().child;
  // Unlinked before the destroy, so innermost() cannot follow a dead handle.
  awaiting_.promise().child = nullptr;
  std::exception_ptr error;
  if (child) {
    // Copied out first because destroy() frees the promise holding it; the child's exception then
    // continues in the awaiting sequence.
    error = child.promise().error;
    child.destroy();
  }
  if (error) std::rethrow_exception(error);
}

void WaitSteps::await_suspend(Sequence::Handle h) const noexcept {
  auto& p = h.promise();
  // StepAll reads resumeStep only while until is empty. Three steps asked for at step 10 resume at
  // step 13.
  p.until = nullptr;
  p.resumeStep = SequenceScheduler::Get().Step() + steps;
}

void WaitUntil::await_suspend(Sequence::Handle h) const noexcept {
  auto& p = h.promise();
  p.until = pred;
  // StepAll wants a later step than this, so even a predicate that is already true waits for one.
  p.untilAfterStep = SequenceScheduler::Get().Step();
}

SequenceHandle::SequenceHandle(SequenceRunner* r) : runner_(r) {}

bool SequenceHandle::IsRunning() const {
  auto* r = runner_.Get();
  return r && !r->finished;
}

SequenceRunner::~SequenceRunner() {
  if (root) root.destroy();
}

SequenceScheduler& SequenceScheduler::Get() {
  static SequenceScheduler s;
  return s;
}

namespace {
Sequence::Handle innermost(Sequence::Handle h) {
  while (h.promise().child) h = h.promise().child;
  return h;
}
}  // namespace

// h is the innermost coroutine, but the end is judged at the root: one resume may finish a child
// and run on through its parents.
void SequenceScheduler::resume(SequenceRunner& r, Sequence::Handle h) {
  r.running = true;
  h.resume();
  r.running = false;
  if (r.root.promise().done || r.root.promise().error) {
    if (r.root.promise().error) {
      try {
        std::rethrow_exception(r.root.promise().error);
      } catch (const std::exception& e) {
        LogError("exception in a sequence of {}: {}", r.ownerDescription, e.what());
      } catch (...) {
        LogError("exception in a sequence of {}", r.ownerDescription);
      }
    }
    finish(r);
    return;
  }
  // A stop asked for from inside the sequence waits until here, since destroying a coroutine that
  // is not suspended is undefined.
  if (r.stopRequested) finish(r);
}

void SequenceScheduler::finish(SequenceRunner& r) {
  if (r.finished) return;
  // Set before the frame is destroyed, so a Stop from a destructor in it returns at once and the
  // owner's count drops only once.
  r.finished = true;
  if (auto* owner = r.owner.Get()) owner->sequenceCount_--;
  if (r.root) {
    r.root.destroy();
    r.root = nullptr;
  }
}

namespace {
std::string describe(Component& c) {
  auto* t = TypeRegistry::Of(c);
  return fmt::format("{} at {}", t ? t->name : "component", c.NodePtr() ? c.NodePtr()->Path() : "?");
}
}  // namespace

SequenceHandle SequenceScheduler::Start(Component& owner, Sequence seq) {
  if (!seq.Valid()) return {};
  // Refused only if both tests fail: a disabled component on a visible node may still start
  // sequences.
  if (!owner.IsActiveAndEnabled() && !(owner.NodePtr() && owner.NodePtr()->ActiveInHierarchy())) {
    LogInfo("sequence not started: {} is hidden", describe(owner));
    return {};
  }
  auto runner = std::make_unique<SequenceRunner>();
  runner->owner.Reset(&owner);
  runner->ownerDescription = describe(owner);
  runner->root = seq.Release();
  owner.sequenceCount_++;
  // The runner is on the heap, so this pointer holds even if the sequence starts others and the
  // vector grows.
  SequenceRunner* raw = runner.get();
  runners_.push_back(std::move(runner));
  resume(*raw, raw->root);
  return SequenceHandle(raw);
}

void SequenceScheduler::Stop(SequenceRunner* r) {
  if (!r || r->finished) return;
  if (r->running) {
    r->stopRequested = true;
  } else {
    finish(*r);
  }
}

void SequenceScheduler::StopAllOf(Component& owner) {
  if (owner.sequenceCount_ <= 0) return;
  for (auto& r : runners_)
    if (!r->finished && r->owner.Get() == &owner) Stop(r.get());
}

void SequenceScheduler::StepAll() {
  stepping_ = true;
  // Sequences started during the loop wait for the next StepAll. Access is by index because such a
  // start may reallocate the vector.
  const std::size_t n = runners_.size();
  for (std::size_t i = 0; i < n; ++i) {
    SequenceRunner& r = *runners_[i];
    if (r.finished || r.running) continue;
    if (!r.owner) {  // owner died without stopping it
      finish(r);
      continue;
    }
    Sequence::Handle h = innermost(r.root);
    auto& p = h.promise();
    bool ready;
    if (p.until) {
      ready = step_ > p.untilAfterStep && p.until();
    } else {
      ready = step_ >= p.resumeStep;
    }
    if (ready) {
      p.until = nullptr;
      resume(r, h);
    }
  }
  stepping_ = false;
  std::erase_if(runners_, [](const std::unique_ptr<SequenceRunner>& r) { return r->finished; });
}

// A predicate may turn true at any step, so it forces 1. Otherwise the nearest resume wins: at
// step 10, with resumes at 14 and 30 and max 100, the result is 4.
int SequenceScheduler::StepsUntilNextResume(int max) const {
  long long n = max;
  for (auto& r : runners_) {
    if (r->finished || !r->root) continue;
    const auto& p = innermost(r->root).promise();
    if (p.until) return 1;
    n = std::min(n, p.resumeStep - step_);
  }
  return static_cast<int>(std::max(1LL, n));
}

std::size_t SequenceScheduler::RunningCount() const {
  std::size_t c = 0;
  for (auto& r : runners_) c += r->finished ? 0 : 1;
  return c;
}

void SequenceScheduler::Clear() {
  for (auto& r : runners_) finish(*r);
  runners_.clear();
  step_ = 0;
}

}  // namespace eng
