// The command line: every bad one is an error with exit code 2 and a message
// naming what is wrong; nothing runs on a value it could not read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app.h"

namespace {

// Runs eng::ParseArguments on made-up command lines and checks its return code, what it prints and
// the options it fills in. Every test goes through parse(), which captures both output streams
// around that one call and hands everything back in one value. The code tells the outcomes apart:
// -1 for a line that was accepted, 0 for help and 2 for a line that is refused. Tests of good
// lines assert the code first, so the options are looked at only after a successful parse.
struct Parsed {
  int code = 0;
  std::string out, err;
  eng::AppOptions options;
};

Parsed parse(std::vector<std::string> args) {
  // The program name has to go in before any pointer is taken: a later insert could move the
  // strings and leave argv dangling.
  args.insert(args.begin(), "escape");
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  // Like main's argv, the array ends in a null that argc leaves out: {"--seed", "7"} gives argc 3
  // and four pointers.
  argv.push_back(nullptr);
  Parsed p;
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  p.code = eng::ParseArguments(static_cast<int>(args.size()), argv.data(), p.options);
  p.err = testing::internal::GetCapturedStderr();
  p.out = testing::internal::GetCapturedStdout();
  return p;
}

struct BadLine {
  std::vector<std::string> args;
  std::string message;  // a part of what standard error says
};

TEST(AppCommandLine, BadCommandLinesAreErrors) {
  const std::vector<BadLine> cases = {
      {{"--seed", "abc"}, "'abc' is not a whole number"},
      {{"--seed", "-1"}, "'-1' is not a whole number from 0 to 4294967295"},
      {{"--seed", "4294967296"}, "from 0 to 4294967295"},
      {{"--seed", "12x"}, "'12x'"},
      {{"--seed="}, "--seed"},
      {{"--frames", "abc"}, "'abc' is not a whole number"},
      {{"--frames", "-5"}, "'-5' is not a whole number from 0"},
      {{"--frames", "99999999999999999999999"}, "'99999999999999999999999'"},
      {{"--frames", "1.5"}, "'1.5'"},
      {{"--bogus"}, "--bogus"},
      {{"-x"}, "-x"},
      {{"--data-dir"}, "--data-dir"},
      {{"--script"}, "--script"},
      {{"--headless", "--lang"}, "--lang"},
      {{"--set", "novalue"}, "--set needs KEY=VALUE, not 'novalue'"},
      {{"--set", "=1"}, "--set needs KEY=VALUE"},
      {{"--headless=3"}, "headless"},
      {{"lark", "dunlin"}, "dunlin"},
  };
  for (const BadLine& c : cases) {
    std::string line;
    // The joined arguments label a failure, since all rows share the same checks.
    for (auto& a : c.args) line += a + " ";
    SCOPED_TRACE(line);
    const Parsed p = parse(c.args);
    EXPECT_EQ(p.code, 2);
    EXPECT_NE(p.err.find("escape: "), std::string::npos) << p.err;
    EXPECT_NE(p.err.find(c.message), std::string::npos) << p.err;
    EXPECT_EQ(p.out, "");
  }
}

TEST(AppCommandLine, ValuesAfterSpaceOrEquals) {
  // Both spellings must fill the same options. The "2" after --headless becomes the start scene,
  // so that flag takes no value from the next argument.
  for (const auto& args : std::vector<std::vector<std::string>>{
           {"--seed", "7", "--frames", "30", "--data-dir", "/tmp/d", "--set", "ads.fill=none", "--headless", "2"},
           {"--seed=7", "--frames=30", "--data-dir=/tmp/d", "--set=ads.fill=none", "--headless", "2"}}) {
    const Parsed p = parse(args);
    ASSERT_EQ(p.code, -1) << p.err;
    EXPECT_EQ(p.options.seed, 7u);
    EXPECT_EQ(p.options.frames, 30);
    EXPECT_EQ(p.options.dataDir, "/tmp/d");
    EXPECT_TRUE(p.options.headless);
    EXPECT_EQ(p.options.startScene, "2");
    ASSERT_EQ(p.options.settings.size(), 1u);
    EXPECT_EQ(p.options.settings[0].first, "ads.fill");
    EXPECT_EQ(p.options.settings[0].second, "none");
  }
}

TEST(AppCommandLine, NumbersAtTheEndsOfTheirRanges) {
  // 4294967295 is 2^32 - 1, the last seed that fits; the table of bad lines holds the first one
  // that does not.
  const Parsed high = parse({"--seed", "4294967295", "--frames", "0"});
  ASSERT_EQ(high.code, -1) << high.err;
  EXPECT_EQ(high.options.seed, 4294967295u);
  EXPECT_EQ(high.options.frames, 0);
}

TEST(AppCommandLine, RepeatedOptionsKeepEveryValueAndLeaveTheScene) {
  const Parsed p = parse({"--print-layout", "A/B", "--print-layout", "C", "--set", "a=1", "--set", "b=2=3", "lark"});
  ASSERT_EQ(p.code, -1) << p.err;
  EXPECT_EQ(p.options.printLayout, (std::vector<std::string>{"A/B", "C"}));
  ASSERT_EQ(p.options.settings.size(), 2u);
  // Only the first '=' separates key from value, so "b=2=3" is key b with value "2=3".
  EXPECT_EQ(p.options.settings[1].second, "2=3");
  EXPECT_EQ(p.options.startScene, "lark");
}

TEST(AppCommandLine, HelpNamesSavesLogKeysAndEnvironment) {
  const Parsed p = parse({"--help"});
  EXPECT_EQ(p.code, 0);
  for (const char* part : {"Usage: escape", "--data-dir", "$XDG_DATA_HOME/", "~/.local/share/", "escape.log",
                           "$XDG_STATE_HOME/", "Escape", "F11", "Space", "LANG", "DISPLAY", "Exit status"})
    EXPECT_NE(p.out.find(part), std::string::npos) << part;
}

}  // namespace
