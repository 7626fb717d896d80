// What ships, as tests find it: the languages with a common text table.
#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/test_driver.h"

namespace shipped {

inline std::vector<std::string> Languages() {
  std::vector<std::string> out;
  for (auto& f : std::filesystem::directory_iterator(eng::SourceRoot() / "assets/LocalizeText/Common"))
    if (f.path().extension() == ".txt") out.push_back(f.path().stem().string());
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace shipped
