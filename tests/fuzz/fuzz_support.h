// What the harnesses share: the project root, a scratch folder, and a stop
// with a message when a property of the code under test does not hold.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace fuzz {

inline std::filesystem::path SourceRoot() { return ESCAPE_SOURCE_DIR; }

// A new folder for this process, removed at exit. On /dev/shm where there is
// one: the harnesses write and sync files on every input.
inline const std::filesystem::path& ScratchDir() {
  // Never destroyed: the removal at exit runs after static destructors.
  static const std::filesystem::path* const dir = [] {
    std::error_code ec;
    const std::filesystem::path base =
        std::filesystem::is_directory("/dev/shm", ec) && access("/dev/shm", W_OK) == 0
            ? std::filesystem::path("/dev/shm")
            : std::filesystem::temp_directory_path();
    std::string tmpl = (base / "escape-fuzz-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) {
      std::perror("mkdtemp");
      std::abort();
    }
    return new std::filesystem::path(tmpl);
  }();
  static const bool removedAtExit = std::atexit([] {
    std::error_code ignored;
    std::filesystem::remove_all(*dir, ignored);
  }) == 0;
  (void)removedAtExit;
  return *dir;
}

[[noreturn]] inline void Fail(const std::string& what) {
  std::fprintf(stderr, "property failed: %s\n", what.c_str());
  std::abort();
}

}  // namespace fuzz
