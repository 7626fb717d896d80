// Text tables as the game reads them (a byte-order mark stripped, then the
// table format), and a table written back in that format reads the same.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "engine/text_resources.h"
#include "fuzz_support.h"
#include "game/ui/text_table.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string csv = eng::StripByteOrderMark(std::string(reinterpret_cast<const char*>(data), size));
  std::map<int, std::string> table{{7, "left from before"}};
  try {
    game::ReadTextTable(csv, table);
  } catch (const game::TextTableError&) {
    return 0;
  }
  // A text holds no tab or carriage return, and a line feed only where "\n"
  // was written, so every table can be written out and read back.
  std::string out;
  for (const auto& [id, text] : table) {
    out += std::to_string(id) + '\t';
    for (char c : text) {
      if (c == '\t' || c == '\r') fuzz::Fail("a text holds a tab or carriage return");
      out += c == '\n' ? std::string("\\n") : std::string(1, c);
    }
    out += '\n';
  }
  std::map<int, std::string> back;
  try {
    game::ReadTextTable(out, back);
  } catch (const game::TextTableError& e) {
    fuzz::Fail(std::string("a table written back is refused: ") + e.what());
  }
  if (back != table) fuzz::Fail("a table written back reads differently");
  return 0;
}
