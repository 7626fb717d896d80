/*
 * Keeps recent log lines in memory and copies them to standard error and, while one is open, to a
 * file of limited size. Write feeds all three from one shared state; quiet mode silences standard
 * error alone.
 */
#include "engine/log.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace eng {
namespace {
struct LogState {
  std::vector<std::string> lines;
  std::size_t cursor = 0;
  std::size_t errors = 0;
  bool quiet = false;
  std::FILE* file = nullptr;
  std::size_t fileBytes = 0;
};
LogState& state() {
  static LogState s;
  return s;
}

// Drops the oldest quarter at once, so trimming costs little per line; the
// `expect log` cursor moves with the lines it points into.
void trim(LogState& s) {
  if (s.lines.size() <= Log::kKeptLines) return;
  const std::size_t drop = Log::kKeptLines / 4;
  s.lines.erase(s.lines.begin(), s.lines.begin() + static_cast<std::ptrdiff_t>(drop));
  s.cursor = s.cursor > drop ? s.cursor - drop : 0;
}

void writeFile(LogState& s, const char* prefix, std::string_view message) {
  if (!s.file) return;
  // The extra 1 is the newline. A line that would pass the limit is left out, and the closing note
  // takes its place.
  const std::size_t bytes = std::strlen(prefix) + message.size() + 1;
  if (s.fileBytes + bytes > Log::kFileBytes) {
    std::fprintf(s.file, "(the log file is full: later lines go to standard error only)\n");
    std::fclose(s.file);
    s.file = nullptr;
    return;
  }
  s.fileBytes += bytes;
  std::fprintf(s.file, "%s%.*s\n", prefix, static_cast<int>(message.size()), message.data());
  std::fflush(s.file);
}
}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
  LogState& s = state();
  s.lines.emplace_back(message);
  trim(s);
  if (level == LogLevel::Error) ++s.errors;
  const char* prefix = level == LogLevel::Error ? "error: " : "";
  // The length is passed along because a string_view need not end in a zero byte.
  if (!s.quiet) std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(message.size()), message.data());
  writeFile(s, prefix, message);
}

const std::vector<std::string>& Log::Lines() { return state().lines; }
std::size_t& Log::Cursor() { return state().cursor; }
std::size_t Log::ErrorCount() { return state().errors; }
void Log::SetQuiet(bool quiet) { state().quiet = quiet; }
// The open file and the quiet flag are left as they are.
void Log::Clear() {
  LogState& s = state();
  s.lines.clear();
  s.cursor = 0;
  s.errors = 0;
}

// Closes the current file first, so after a failure no log file is open and the reason is in why,
// if given.
bool Log::OpenFile(const std::filesystem::path& file, std::string* why) {
  CloseFile();
  std::error_code ec;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  if (ec) {
    if (why) *why = ec.message();
    return false;
  }
  // The e flag closes the file on exec, so started programs don't inherit it.
  std::FILE* f = std::fopen(file.c_str(), "we");
  if (!f) {
    if (why) *why = std::strerror(errno);
    return false;
  }
  LogState& s = state();
  s.file = f;
  s.fileBytes = 0;
  // The lines written before the file opened (the seed, say) go first.
  for (const std::string& line : s.lines) writeFile(s, "", line);
  return true;
}

void Log::CloseFile() {
  LogState& s = state();
  if (s.file) std::fclose(s.file);
  s.file = nullptr;
}

}  // namespace eng
