// Line breaking and UTF-8 checking: a table of cases on a width of one unit
// per character, then every shipped Japanese text laid out with the real
// font at the widths the dialogs use.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/test_driver.h"
#include "engine/text_layout.h"
#include "game/ui/text_manager.h"

namespace {

// One unit per code point (a continuation byte adds nothing).
float perCharacter(std::string_view s) {
  float n = 0;
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}

struct BreakCase {
  const char* name;
  std::string text;
  float width;
  std::vector<std::string> want;
};

TEST(LineBreaking, Cases) {
  const std::vector<BreakCase> cases = {
      {"fits: one line", "かぎがある", 8, {"かぎがある"}},
      {"empty paragraph: one empty line", "", 8, {""}},
      {"kana break anywhere", "あいうえおかき", 4, {"あいうえ", "おかき"}},
      {"a katakana word moves whole to the next line", "白いポケットです", 4, {"白い", "ポケット", "です"}},
      {"a katakana word with a prolonged mark stays whole", "あのコートを", 3, {"あの", "コート", "を"}},
      {"a katakana word longer than a line breaks inside, never before small kana",
       "ダブルクリックして",
       4,
       {"ダブルク", "リックし", "て"}},
      {"small tsu does not start a line", "あいうえっと", 4, {"あいう", "えっと"}},
      {"small ya does not start a line", "あいうちゃん", 4, {"あいう", "ちゃん"}},
      {"prolonged mark does not start a line", "あいうえーお", 4, {"あいう", "えーお"}},
      {"full stop does not start a line", "あいうえ。お", 4, {"あいう", "え。お"}},
      {"comma does not start a line", "あいうえ、お", 4, {"あいう", "え、お"}},
      {"closing bracket does not start a line", "あいうえ」お", 4, {"あいう", "え」お"}},
      {"closing parenthesis does not start a line", "あいうえ）お", 4, {"あいう", "え）お"}},
      {"opening bracket does not end a line", "あいう「えお」", 4, {"あいう", "「えお」"}},
      {"opening parenthesis does not end a line", "あいう（えお）", 4, {"あいう", "（えお）"}},
      {"English breaks at spaces, which do not stay", "Tap the coat", 8, {"Tap the", "coat"}},
      {"a word longer than a line breaks between letters", "abcdefghij", 4, {"abcd", "efgh", "ij"}},
      {"punctuation stays with its word", "Look, there.", 6, {"Look,", "there."}},
      {"Japanese and Latin mixed", "青いBoxの中", 5, {"青いBox", "の中"}},
  };
  for (const auto& c : cases) EXPECT_EQ(eng::BreakLines(c.text, c.width, perCharacter), c.want) << c.name;
}

TEST(LineBreaking, ValidUtf8Cases) {
  const std::string bad = "\xEF\xBF\xBD";  // U+FFFD
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"plain ASCII", "plain ASCII"},
      {"日本語とEnglish", "日本語とEnglish"},
      {"a\xFF" "b", "a" + bad + "b"},
      {"\x80", bad},                                    // stray continuation byte
      {"\xC0\xAF", bad + bad},                          // overlong slash
      {"\xED\xA0\x80", bad + bad + bad},                // surrogate
      {"\xF4\x90\x80\x80", bad + bad + bad + bad},      // beyond U+10FFFF
      {"\xE3\x81", bad + bad},                          // cut short at the end
      {"\xE3\x81" "A", bad + bad + "A"},                // cut short before ASCII
      {"\xF0\x9F\x94\x91", "\xF0\x9F\x94\x91"},         // a four-byte key emoji
  };
  for (const auto& [in, want] : cases) EXPECT_EQ(eng::ValidUtf8(in), want) << testing::PrintToString(in);
  // Malformed input is laid out, never read past its end.
  EXPECT_EQ(eng::MeasureText("\xE3\x81", 28, false, 520).lines.size(), 1u);
}

bool startsWithAny(const std::string& line, const std::vector<std::string>& set) {
  for (auto& s : set)
    if (line.rfind(s, 0) == 0) return true;
  return false;
}
bool endsWithAny(const std::string& line, const std::vector<std::string>& set) {
  for (auto& s : set)
    if (line.size() >= s.size() && line.compare(line.size() - s.size(), s.size(), s) == 0) return true;
  return false;
}

bool isKatakanaAt(const std::string& s, std::size_t i) {
  // U+30A1..U+30FA and U+30FC (three bytes E3 82 A1 .. E3 83 BC), the middle dot excluded.
  if (i + 3 > s.size() || static_cast<unsigned char>(s[i]) != 0xE3) return false;
  const unsigned v = (static_cast<unsigned char>(s[i + 1]) << 8) | static_cast<unsigned char>(s[i + 2]);
  return (v >= 0x82A1 && v <= 0x83BA) || v == 0x83BC;
}
std::string katakanaTail(const std::string& line) {
  std::size_t i = line.size();
  while (i >= 3 && isKatakanaAt(line, i - 3)) i -= 3;
  return line.substr(i);
}
std::string katakanaHead(const std::string& line) {
  std::size_t i = 0;
  while (isKatakanaAt(line, i)) i += 3;
  return line.substr(0, i);
}

// Every Japanese text that ships, with the real font, at the widths and
// sizes of the dialogs: no line starts or ends against the rules.
TEST(LineBreaking, ShippedJapaneseTextsKeepTheRules) {
  const std::vector<std::string> noStart = {"。", "、", "）", "」", "』", "ー", "っ", "ゃ", "ゅ", "ょ", "ぁ", "ぃ",
                                            "ぅ", "ぇ", "ぉ", "ッ", "ャ", "ュ", "ョ", "ァ", "ィ", "ゥ", "ェ", "ォ",
                                            "！", "？", "・", "…"};
  const std::vector<std::string> noEnd = {"（", "「", "『"};
  int checked = 0;
  for (auto& dir : std::filesystem::directory_iterator(eng::SourceRoot() / "assets/LocalizeText")) {
    const auto file = dir.path() / "Japanese";
    std::ifstream in(file.string() + ".txt");
    if (!in) continue;
    std::stringstream ss;
    ss << in.rdbuf();
    std::map<int, std::string> table;
    game::TextManager::SetLangDict(ss.str(), table);
    for (const auto& [id, text] : table) {
      for (auto [size, width] : {std::pair{28, 520.0f}, std::pair{26, 520.0f}, std::pair{22, 300.0f}}) {
        const auto lines = eng::MeasureText(text, size, false, width).lines;
        for (std::size_t i = 0; i < lines.size(); ++i) {
          if (i > 0) {
            EXPECT_FALSE(startsWithAny(lines[i], noStart)) << file << " " << id << " line " << i << ": " << lines[i];
          }
          if (i + 1 < lines.size()) {
            EXPECT_FALSE(endsWithAny(lines[i], noEnd)) << file << " " << id << ": " << lines[i];
            // A katakana word split over two lines must be longer than a line.
            const std::string word = katakanaTail(lines[i]) + katakanaHead(lines[i + 1]);
            if (!katakanaTail(lines[i]).empty() && !katakanaHead(lines[i + 1]).empty()) {
              EXPECT_GT(eng::MeasureText(word, size, false, 10000).width, width) << file << " " << id << ": " << word;
            }
          }
        }
        ++checked;
      }
    }
  }
  EXPECT_GT(checked, 100);
}

}  // namespace

namespace {

// Every size and weight is drawn from one open face: switching between them
// gives each its own measure every time, in any order.
TEST(TextMeasure, SizesAndWeightsOfTheOneFaceDoNotMixUp) {
  const std::string text = "Escape 脱出";
  const eng::TextMetrics small = eng::MeasureText(text, 20, false, 1000);
  if (small.width == 0) GTEST_SKIP() << "no font with Japanese glyphs (fonts-noto-cjk)";
  const eng::TextMetrics large = eng::MeasureText(text, 40, false, 1000);
  const eng::TextMetrics bold = eng::MeasureText(text, 20, true, 1000);
  EXPECT_GT(large.width, small.width * 1.8f);
  EXPECT_GT(large.lineHeight, small.lineHeight * 1.8f);
  EXPECT_GT(bold.width, small.width) << "bold is wider";
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(eng::MeasureText(text, 20, false, 1000).width, small.width);
    EXPECT_EQ(eng::MeasureText(text, 40, false, 1000).width, large.width);
    EXPECT_EQ(eng::MeasureText(text, 20, true, 1000).width, bold.width);
    EXPECT_EQ(eng::MeasureText(text, 20, false, 1000).lineHeight, small.lineHeight);
  }
}

}  // namespace
