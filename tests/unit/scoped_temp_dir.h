// A fresh temporary directory for one test, removed with everything in it
// when the test is done.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>

struct ScopedTempDir {
  std::filesystem::path dir;
  ScopedTempDir() {
    std::string t = (std::filesystem::temp_directory_path() / "escape-test-XXXXXX").string();
    dir = mkdtemp(t.data());
  }
  ~ScopedTempDir() {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  ScopedTempDir(const ScopedTempDir&) = delete;
  ScopedTempDir& operator=(const ScopedTempDir&) = delete;
};
