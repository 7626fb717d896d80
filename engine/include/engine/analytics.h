// The simulated analytics service. The dependency check runs on the
// engine's worker thread and calls its continuation there; the continuation
// may log events and write log lines (both safe from any thread) and must
// touch nothing else. Events are appended, one line each, to the file
// "analytics.log" in the data directory.
//
// Setting analytics.status: the status the check reports (default
// Available; any other DependencyStatus name).
#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace eng::analytics {

enum class DependencyStatus {
  Available, UnavailableDisabled, UnavailableInvalid, UnavailableMissing,
  UnavailablePermission, UnavailableUpdaterequired, UnavailableUpdating, UnavailableOther
};
const char* StatusName(DependencyStatus s);

inline constexpr const char* kEventAppOpen = "app_open";

class Analytics {
 public:
  // Call on the main thread; the continuation runs on the worker thread.
  static void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> continuation);
  // Safe from any thread once the main thread has called Bind() (the check
  // binds the engine's data directory before it goes to the worker).
  static void LogEvent(const std::string& name);
  // A debug-log line from any thread: handed to the main thread.
  static void LogFromAnyThread(const std::string& message, bool error);
  // The event file of the current engine.
  static std::filesystem::path EventFile();
  static void Bind();
};

}  // namespace eng::analytics
