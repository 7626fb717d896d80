/*
 * Appends event names to a log file beside the saves and answers a dependency check from a
 * setting. Bind copies the file path and the main-thread executor out of the engine under one
 * mutex; LogEvent and LogFromAnyThread then work from those copies. EventFile and
 * CheckAndFixDependenciesAsync call Bind themselves, but until it has run the two logging methods
 * return without effect.
 */
#include "engine/analytics.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <mutex>

#include "engine/engine.h"
#include "engine/executor.h"
#include "engine/log.h"
#include "engine/save_store.h"
#include "engine/settings.h"

namespace eng::analytics {

namespace {
std::mutex g_mutex;
std::filesystem::path g_file;           // guarded by g_mutex
MainThreadExecutor* g_main = nullptr;   // guarded by g_mutex
}  // namespace

const char* StatusName(DependencyStatus s) {
  switch (s) {
    case DependencyStatus::Available: return "Available";
    case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
    case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
    case DependencyStatus::UnavailableUpdaterequired: return "UnavailableUpdaterequired";
    case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
    case DependencyStatus::UnavailableOther: return "UnavailableOther";
  }
  return "UnavailableOther";
}

void Analytics::Bind() {
  Engine& e = Engine::Get();
  std::lock_guard lock(g_mutex);
  g_file = e.Saves().Dir() / "analytics.log";
  g_main = &e.MainThread();
}

// Bind has released g_mutex by the time it is locked here. A std::mutex is not recursive, so
// calling Bind with the lock held would deadlock.
std::filesystem::path Analytics::EventFile() {
  Bind();
  std::lock_guard lock(g_mutex);
  return g_file;
}

void Analytics::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> continuation) {
  Bind();
  // Settings are main-thread state: read here, not on the worker.
  const std::string want = Engine::Get().GetSettings().Get("analytics.status", "Available");
  DependencyStatus status = DependencyStatus::UnavailableOther;
  // Compares the setting with the StatusName texts from value 0 up to UnavailableOther, so that
  // enumerator has to stay last. A text that matches none, such as "available" in lower case,
  // leaves UnavailableOther.
  for (int i = 0; i <= static_cast<int>(DependencyStatus::UnavailableOther); ++i)
    if (want == StatusName(static_cast<DependencyStatus>(i))) status = static_cast<DependencyStatus>(i);
  Engine::Get().Background().Post([continuation = std::move(continuation), status] {
    if (continuation) continuation(status);
  });
}

void Analytics::LogEvent(const std::string& name) {
  std::string problem;
  {
    std::lock_guard lock(g_mutex);
    if (g_file.empty()) return;
    // Never through a link planted in the data directory.
    const int fd = ::open(g_file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
      problem = fmt::format("analytics: event {} not logged: {} cannot be opened ({})", name, g_file.string(),
                            std::strerror(errno));
    } else {
      // The name and its newline go out in one write on an O_APPEND descriptor, so they are not
      // split over two appends.
      const std::string line = name + '\n';
      if (::write(fd, line.data(), line.size()) != static_cast<ssize_t>(line.size()))
        problem = fmt::format("analytics: event {} not logged: {}", name, std::strerror(errno));
      ::close(fd);
    }
  }
  // LogFromAnyThread locks g_mutex itself, so the message waits in problem until the block above
  // has released the lock.
  if (!problem.empty()) LogFromAnyThread(problem, false);
}

void Analytics::LogFromAnyThread(const std::string& message, bool error) {
  std::lock_guard lock(g_mutex);
  if (!g_main) return;
  // The log is main-thread state; the executor is the one thread-safe door.
  g_main->Post([message, error] {
    if (error)
      Log::Error(message);
    else
      Log::Info(message);
  });
}

}  // namespace eng::analytics
