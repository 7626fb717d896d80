// The text table format: tab-separated lines of a signed 32-bit id and its
// text, "\n" in a text standing for a line break. Kept apart from the text
// manager so tools and the fuzz harness read tables without a scene.
#pragma once

#include <map>
#include <stdexcept>
#include <string>

namespace game {

// A table that cannot be loaded. Raised to the caller and caught by the
// engine at the hook or click that loads.
class TextTableError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Replaces table with the entries of csv. On a bad line throws
// TextTableError, keeping the entries of the lines before it.
void ReadTextTable(const std::string& csv, std::map<int, std::string>& table);

}  // namespace game
