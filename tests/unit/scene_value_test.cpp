// Scene values: what a scalar reads as, and values written back out read
// back as the same value (cases, then generated trees).
#include <gtest/gtest.h>

#include <random>

#include "engine/scene_value.h"

namespace {

using eng::SceneValue;
using Kind = SceneValue::Kind;

// Tests the scene value parser and writer against each other. A table first fixes the kind, text
// and quoted flag each scalar is read with; the other tests build a value, write it with ToString,
// parse that text and compare. The last one does so for trees drawn from a seeded generator. All
// of them read through parse, and scalar builds the leaves that the write tests start from.
SceneValue parse(const std::string& text) { return SceneValue::Parse(text, "case.yaml"); }

struct ReadCase {
  const char* yaml;
  Kind kind;
  const char* scalar;  // the text of a scalar
  bool quoted;
};

TEST(SceneValueRead, ScalarsReadAsWritten) {
  const ReadCase cases[] = {
      {"null", Kind::Null, "", false},
      {"~", Kind::Null, "", false},
      {"\"null\"", Kind::Scalar, "null", true},  // a quoted null stays the string
      {"'null'", Kind::Scalar, "null", true},
      {"'~'", Kind::Scalar, "~", true},
      {"true", Kind::Scalar, "true", false},
      {"\"5\"", Kind::Scalar, "5", true},
      {"\"a\\tb\\r\\x01\"", Kind::Scalar, "a\tb\r\x01", true},
  };
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.yaml);
    const SceneValue v = parse(c.yaml);
    EXPECT_EQ(v.kind, c.kind);
    // A null has no text to compare, so the empty string and false in its rows go unchecked.
    if (c.kind == Kind::Scalar) {
      EXPECT_EQ(v.scalar, c.scalar);
      EXPECT_EQ(v.quoted, c.quoted);
    }
  }
}

SceneValue scalar(std::string text, bool quoted) {
  SceneValue v = SceneValue::MakeScalar(std::move(text));
  // Set after MakeScalar, so the flag is what the caller asked for whatever MakeScalar chose.
  v.quoted = quoted;
  return v;
}

// The text of each case once failed to come back, or came back as another
// kind or without its quotes.
TEST(SceneValueWrite, AScalarWrittenReadsBackTheSame) {
  const struct {
    // A std::string, because one case holds a zero byte: its explicit length of 8 keeps the four
    // letters after the zero.
    std::string text;
    bool quoted;
  } cases[] = {
      {"null", true},           {"null", false},      {"true", true},       {"5", true},
      {"-5", false},            {"line\r\nbreak", true}, {"tab\there", true}, {std::string("nul\0byte", 8), true},
      {"\x01\x1f\x7f", true},   {"\"quoted\" \\ back", true}, {"", false},   {"", true},
      {"-", false},             {"---", false},       {"...", false},       {"a: b, [c]", false},
      {"# not a comment", false}, {" padded ", true}, {"\xC2\x85nel", true},  // U+0085 next line
      {"\xE2\x80\xA8ls \xE2\x80\xA9ps", true},        {"\xEF\xBB\xBF" "bom", true},
      {"\xEF\xBF\xBE\xEF\xBF\xBF", true},             {"日本語 text", true},  {"/Root/A", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.text));
    const SceneValue v = scalar(c.text, c.quoted);
    const std::string written = v.ToString();
    SceneValue back;
    ASSERT_NO_THROW(back = parse(written)) << written;
    EXPECT_EQ(back.kind, Kind::Scalar) << written;
    EXPECT_EQ(back.scalar, c.text) << written;
    // Only lost quotes are an error. The unquoted "null" row must come back as a scalar, yet a
    // bare null reads as Null, so its written form may gain quotes.
    if (c.quoted) {
      EXPECT_TRUE(back.quoted) << written;
    }
  }
  EXPECT_EQ(scalar("-5", false).ToString(), "-5");  // plain stays plain where it can
}

// YAML limits a bare key to 1024 characters.
TEST(SceneValueWrite, ALongKeyReadsBackTheSame) {
  for (const std::size_t length : {512u, 513u, 1100u, 5000u}) {
    SceneValue v;
    v.kind = Kind::Mapping;
    v.entries.emplace_back(std::string(length, 'k'), scalar("value", false));
    // A second entry shows that the parser still finds the next key after a long one.
    v.entries.emplace_back("next", scalar("", true));
    const std::string written = v.ToString();
    SceneValue back;
    ASSERT_NO_THROW(back = parse(written)) << length;
    EXPECT_EQ(back, v) << length;
  }
}

// Random trees over an alphabet of the characters YAML treats specially.
class Generator {
 public:
  explicit Generator(unsigned seed) : rng_(seed) {}

  SceneValue Value(int depth) {
    // Below depth 3 only null and scalar can be drawn, so a tree ends at depth 4 at the latest.
    switch (pick(depth > 3 ? 2 : 4)) {
      case 0: return SceneValue{};
      case 1: return scalar(Text(), pick(2) == 0);
      case 2: {
        SceneValue v;
        v.kind = Kind::Sequence;
        // The count is drawn once, 0 to 3, so empty sequences occur too.
        for (int i = pick(4); i > 0; --i) v.items.push_back(Value(depth + 1));
        return v;
      }
      default: {
        SceneValue v;
        v.kind = Kind::Mapping;
        for (int i = pick(4); i > 0; --i) {
          std::string key = Text();
          bool taken = false;
          // A key drawn twice is skipped together with its value, so keys stay unique and the
          // mapping may hold fewer entries than were drawn.
          for (auto& [k, _] : v.entries) taken = taken || k == key;
          if (!taken) v.entries.emplace_back(std::move(key), Value(depth + 1));
        }
        return v;
      }
    }
  }

  std::string Text() {
    static const std::vector<std::string> pieces = {
        "a", "Z", "0", "5", "-", ".", "/", "_", " ", ":", ",", "#", "'", "\"", "\\", "[", "]", "{", "}",
        "&", "*", "!", "|", ">", "%", "@", "`", "?", "~", "\t", "\n", "\r", std::string(1, '\0'), "\x01",
        "\x7f", "null", "true", "---", "...", "\xC2\x85", "\xC2\xA0", "\xE2\x80\xA8", "\xEF\xBB\xBF",
        "\xEF\xBF\xBF", "é", "語", "\xF0\x9F\x99\x82"};
    std::string s;
    // Joins 0 to 5 pieces, so the text may be empty, and three "-" pieces can form "---".
    for (int i = pick(6); i > 0; --i) s += pieces[pick(static_cast<int>(pieces.size()))];
    return s;
  }

 private:
  // Returns 0 to n - 1, so n must be at least 1. The standard leaves the distribution's algorithm
  // open, so a seed may give another tree with another library.
  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  std::mt19937 rng_;
};

TEST(SceneValueWrite, GeneratedTreesReadBackTheSame) {
  for (unsigned seed = 1; seed <= 3000; ++seed) {
    // A new generator for each seed lets a reported seed be replayed alone, without the ones
    // before it.
    Generator gen(seed);
    const SceneValue v = gen.Value(0);
    const std::string written = v.ToString();
    SceneValue back;
    try {
      back = parse(written);
    } catch (const eng::SceneError& e) {
      FAIL() << "seed " << seed << ": " << written << " does not parse: " << e.what();
    }
    ASSERT_EQ(back, v) << "seed " << seed << ": " << written << " reads back as " << back.ToString();
    // Quotes are kept too: a second round writes the same text.
    ASSERT_EQ(back.ToString(), written) << "seed " << seed;
  }
}

}  // namespace
