// Engine log: plain and error lines to standard error (and a log file when
// one is open), with a capture that play scripts read through `expect log`.
// The capture keeps the latest lines only, so a long session does not grow.
#pragma once

#include <cstddef>
#include <filesystem>
#include <fmt/format.h>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class LogLevel { Plain, Error };

class Log {
 public:
  static void Write(LogLevel level, std::string_view message);
  static void Info(std::string_view message) { Write(LogLevel::Plain, message); }
  static void Error(std::string_view message) { Write(LogLevel::Error, message); }

  // The capture holds at most this many lines; past it the oldest go.
  static constexpr std::size_t kKeptLines = 20000;
  // The log file stops taking lines at this size (a note says so).
  static constexpr std::size_t kFileBytes = 8u << 20;

  // The lines written since start-up, in order, the latest kKeptLines of
  // them (for `expect log` and tests).
  static const std::vector<std::string>& Lines();
  // Index into Lines() where the next `expect log` starts searching.
  static std::size_t& Cursor();
  // Lines at error level since start-up; the soak and tests assert on it.
  static std::size_t ErrorCount();
  // Silence standard error (benchmarks, noisy tests); capture still works.
  static void SetQuiet(bool quiet);
  static void Clear();

  // From now on every line also goes to file, started afresh (creating its
  // directories). False, and *why, when it cannot be opened.
  static bool OpenFile(const std::filesystem::path& file, std::string* why);
  static void CloseFile();
};

template <class... Args>
void LogInfo(fmt::format_string<Args...> f, Args&&... args) {
  Log::Info(fmt::format(f, std::forward<Args>(args)...));
}
template <class... Args>
void LogError(fmt::format_string<Args...> f, Args&&... args) {
  Log::Error(fmt::format(f, std::forward<Args>(args)...));
}

}  // namespace eng
