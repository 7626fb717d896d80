// The main-thread executor and the one worker thread. Tasks posted from any
// thread run on the main thread at the start of the next frame; the worker
// runs background tasks (scene parsing, the analytics check) in order.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace eng {

class MainThreadExecutor {
 public:
  void Post(std::function<void()> task);
  void RunPending();  // frame stage 1; each task guarded
  std::size_t PendingCount() const;

 private:
  mutable std::mutex mutex_;
  std::deque<std::function<void()>> tasks_;
};

class Worker {
 public:
  Worker();
  ~Worker();
  void Post(std::function<void()> task);
  void WaitIdle();  // tests and tools

 private:
  void run();
  std::mutex mutex_;
  std::condition_variable cv_;
  std::condition_variable idle_;
  std::deque<std::function<void()>> tasks_;
  bool stop_ = false;
  bool busy_ = false;
  std::thread thread_;
};

}  // namespace eng
