/*
 * Hands work between threads through two mutex-guarded queues. Tasks posted to MainThreadExecutor
 * wait until RunPending runs them on its caller's thread, while Worker runs its tasks one by one,
 * in order, on a thread of its own. Tasks run with no lock held, so a task may post another.
 */
#include "engine/executor.h"

#include "engine/engine.h"

namespace eng {

void MainThreadExecutor::Post(std::function<void()> task) {
  std::lock_guard lock(mutex_);
  tasks_.push_back(std::move(task));
}

void MainThreadExecutor::RunPending() {
  std::deque<std::function<void()>> tasks;
  {
    std::lock_guard lock(mutex_);
    // Tasks posted from here on land in the emptied queue and wait for the next call.
    tasks.swap(tasks_);
  }
  for (auto& t : tasks) Engine::Guard("main-thread task", t);
}

std::size_t MainThreadExecutor::PendingCount() const {
  std::lock_guard lock(mutex_);
  return tasks_.size();
}

Worker::Worker() : thread_([this] { run(); }) {}

// Tasks already queued still run before the join returns.
Worker::~Worker() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  cv_.notify_all();
  thread_.join();
}

void Worker::Post(std::function<void()> task) {
  {
    std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
  }
  cv_.notify_one();
}

void Worker::WaitIdle() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return tasks_.empty() && !busy_; });
}

void Worker::run() {
  for (;;) {
    std::function<void()> task;
    {
      std::unique_lock lock(mutex_);
      cv_.wait(lock, [this] { return stop_ || !tasks_.empty(); });
      if (tasks_.empty()) return;  // stop requested and nothing left
      task = std::move(tasks_.front());
      tasks_.pop_front();
      busy_ = true;
    }
    try {
      task();
    } catch (...) {
      // Background tasks report through their own results; never kill the thread.
    }
    {
      std::lock_guard lock(mutex_);
      busy_ = false;
    }
    idle_.notify_all();
  }
}

}  // namespace eng
