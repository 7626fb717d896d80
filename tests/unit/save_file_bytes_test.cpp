// Saved files on players' machines were written by the store's earlier,
// hand-written serialiser: the library that writes them now must produce
// the same bytes, or a file changes on every start and old backups compare
// unequal. Each expected text here is what those files hold.
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/save_json.h"
#include "engine/save_store.h"

namespace {

struct Written {
  eng::SaveValue value;
  std::string bytes;
};

TEST(SaveFileBytes, ValuesAreWrittenAsEarlierFilesHoldThem) {
  const Written cases[] = {
      {true, "true"},
      {false, "false"},
      {std::string(""), R"("")"},
      {std::string("plain"), R"("plain")"},
      {std::string("日本語のメモ é 😀"), "\"日本語のメモ é 😀\""},
      {std::string("q\"b\\s/"), R"("q\"b\\s/")"},
      {std::string("\n\r\t\b\f"), R"("\n\r\t\b\f")"},
      {std::string("\x01\x1f\x7f", 3), "\"\\u0001\\u001f\x7f\""},
      {std::string("a\0b", 3), R"("a\u0000b")"},
      {std::vector<int>{}, "[]"},
      {std::vector<int>{7}, "[7]"},
      {std::vector<int>{INT_MIN, -1, 0, INT_MAX}, "[-2147483648,-1,0,2147483647]"},
  };
  for (const Written& c : cases) {
    std::string out;
    eng::savejson::AppendValue(out, c.value);
    EXPECT_EQ(out, c.bytes);
  }
}

TEST(SaveFileBytes, WholeFileIsTheSame) {
  const auto dir = std::filesystem::temp_directory_path() / ("save_file_bytes_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  {
    eng::SaveStore store(dir);
    store.Set("slot", "item_status", std::vector<int>{1, 0, 2});
    store.Set("slot", "is_data_created", true);
    store.Set("slot", "a\"b\nc", std::string("x"));
  }
  std::ifstream in(dir / "slot.json", std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(), "{\n  \"a\\\"b\\nc\": \"x\",\n  \"is_data_created\": true,\n  \"item_status\": [1,0,2]\n}\n");
  std::filesystem::remove_all(dir);
}

}  // namespace
