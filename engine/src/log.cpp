#include "engine/log.h"

#include <cstdio>

namespace eng {
namespace {
struct LogState {
  std::vector<std::string> lines;
  std::size_t cursor = 0;
  std::size_t errors = 0;
  bool quiet = false;
};
LogState& state() {
  static LogState s;
  return s;
}
}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
  LogState& s = state();
  s.lines.emplace_back(message);
  if (level == LogLevel::Error) ++s.errors;
  if (!s.quiet) {
    std::fprintf(stderr, "%s%.*s\n", level == LogLevel::Error ? "error: " : "",
                 static_cast<int>(message.size()), message.data());
  }
}

const std::vector<std::string>& Log::Lines() { return state().lines; }
std::size_t& Log::Cursor() { return state().cursor; }
std::size_t Log::ErrorCount() { return state().errors; }
void Log::SetQuiet(bool quiet) { state().quiet = quiet; }
void Log::Clear() {
  LogState& s = state();
  s.lines.clear();
  s.cursor = 0;
  s.errors = 0;
}

}  // namespace eng
