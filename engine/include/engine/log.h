// Engine log: plain and error lines to standard error, with a capture that
// play scripts read through `expect log`.
#pragma once

#include <cstddef>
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

  // Every line written since start-up, in order (for `expect log` and tests).
  static const std::vector<std::string>& Lines();
  // Index into Lines() where the next `expect log` starts searching.
  static std::size_t& Cursor();
  // Lines at error level since start-up; the soak and tests assert on it.
  static std::size_t ErrorCount();
  // Silence standard error (benchmarks, noisy tests); capture still works.
  static void SetQuiet(bool quiet);
  static void Clear();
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
