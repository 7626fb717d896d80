/*
 * Copies finished frames into a bounded queue and lets worker threads turn them into PNG files.
 * Save copies the pixels on the caller's thread, so the renderer may draw the next frame at once.
 * One mutex guards the queue, the busy count and the error text, and is released while a file is
 * written. A failed write surfaces in the result of a later Save or of Finish, and is reported
 * once.
 */
#include <SDL2/SDL.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/renderer.h"
#include "png_writer.h"

namespace eng {

namespace {
// Frames waiting at most, per thread: more and Save waits (each is a few
// megabytes).
constexpr std::size_t kQueuedPerThread = 2;
}  // namespace

struct ShotWriter::State {
  struct Shot {
    std::vector<std::uint32_t> px;
    int w = 0, h = 0;
    std::filesystem::path file;
  };
  std::mutex m;
  std::condition_variable work, room, idle;
  std::deque<Shot> queue;
  std::size_t busy = 0;
  std::size_t limit = kQueuedPerThread;
  bool stop = false;
  std::string errors;
  std::vector<std::thread> threads;

  void run() {
    std::unique_lock<std::mutex> lock(m);
    for (;;) {
      work.wait(lock, [&] { return stop || !queue.empty(); });
      if (queue.empty()) return;  // stopping, and nothing left
      Shot shot = std::move(queue.front());
      queue.pop_front();
      ++busy;
      // The slot is free before the file is written, so the limit counts waiting frames only; each
      // thread can hold one more.
      room.notify_one();
      lock.unlock();
      const std::string error = WritePNG(shot.file, shot.px.data(), shot.w, shot.h, shot.w);
      lock.lock();
      --busy;
      if (!error.empty()) errors += (errors.empty() ? "" : "\n") + error;
      // A popped frame has left the queue but may still be unwritten, hence the busy count.
      if (queue.empty() && !busy) idle.notify_all();
    }
  }
};

ShotWriter::ShotWriter(unsigned threads) : s_(std::make_unique<State>()) {
  // hardware_concurrency may return 0, so the upper bound is at least 1. Asking for 16 threads on
  // 8 cores gives 8 and a limit of 16 frames.
  threads = std::clamp(threads, 1u, std::max(1u, std::thread::hardware_concurrency()));
  s_->limit = kQueuedPerThread * threads;
  for (unsigned i = 0; i < threads; ++i) s_->threads.emplace_back([this] { s_->run(); });
}

ShotWriter::~ShotWriter() {
  {
    std::lock_guard<std::mutex> lock(s_->m);
    s_->stop = true;
  }
  s_->work.notify_all();
  // Workers return only once the queue is empty, so frames still waiting are written before the
  // join ends.
  for (auto& t : s_->threads) t.join();
}

std::string ShotWriter::Save(const SoftwareRenderer& frame, const std::filesystem::path& file) {
  State::Shot shot;
  shot.w = frame.Width();
  shot.h = frame.Height();
  shot.file = file;
  shot.px.resize(static_cast<std::size_t>(shot.w) * shot.h);
  const SDL_Surface* s = frame.Surface();
  for (int y = 0; y < shot.h; ++y)
    std::copy_n(reinterpret_cast<const std::uint32_t*>(static_cast<const char*>(s->pixels) + y * s->pitch), shot.w,
                shot.px.data() + static_cast<std::size_t>(y) * shot.w);
  std::unique_lock<std::mutex> lock(s_->m);
  s_->room.wait(lock, [&] { return s_->queue.size() < s_->limit; });
  s_->queue.push_back(std::move(shot));
  s_->work.notify_one();
  return std::exchange(s_->errors, {});
}

std::string ShotWriter::Finish() {
  std::unique_lock<std::mutex> lock(s_->m);
  s_->idle.wait(lock, [&] { return s_->queue.empty() && !s_->busy; });
  return std::exchange(s_->errors, {});
}

}  // namespace eng
