// Text tables: the resource format, look-up order, fallbacks, errors and the
// stored language choice.
#include <gtest/gtest.h>

#include <optional>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/platform.h"
#include "engine/save_store.h"
#include "engine/test_driver.h"
#include "game/ui/text_manager.h"

namespace {

using game::TextManager;
using Table = std::map<int, std::string>;

struct FormatCase {
  const char* name;
  std::string csv;
  Table want;
  // nullopt means the text must be accepted, an empty string that it must be refused with the
  // message left unchecked, and anything else is compared in full.
  std::optional<std::string> error;  // the message, when the text is refused
};

TEST(TextTableFormat, Cases) {
  // An empty line has an empty id, so its message starts at the space, and the line after it does
  // not reach the table. The smallest id is written -2147483647 - 1 because 2147483648 does not
  // fit an int.
  const std::vector<FormatCase> cases = {
      {"empty text: empty table", "", {}, std::nullopt},
      {"final line break adds no line", "1\tA\n2\tB\n", {{1, "A"}, {2, "B"}}, std::nullopt},
      {"CR, LF and CRLF all end lines", "1\tA\r2\tB\r\n3\tC\n4\tD", {{1, "A"}, {2, "B"}, {3, "C"}, {4, "D"}},
       std::nullopt},
      {"empty line before the end", "1\tA\n\n2\tB\n", {{1, "A"}}, " is not integer."},
      {"backslash n becomes a line feed", "5\tone\\ntwo", {{5, "one\ntwo"}}, std::nullopt},
      {"two backslashes and n: one backslash, then a line feed", "5\ta\\\\nb", {{5, "a\\\nb"}}, std::nullopt},
      {"upper-case N is not special", "5\ta\\Nb", {{5, "a\\Nb"}}, std::nullopt},
      {"third field dropped", "5\tHello\tthird", {{5, "Hello"}}, std::nullopt},
      {"text kept as is, spaces included", "6\t  padded  ", {{6, "  padded  "}}, std::nullopt},
      {"white space and signs around the id", " +7 \tx\n-8\ty", {{7, "x"}, {-8, "y"}}, std::nullopt},
      {"unsorted, sparse ids", "900\tz\n3\ta", {{3, "a"}, {900, "z"}}, std::nullopt},
      {"bad id stops the file, earlier lines kept", "1\tA\nx1\tB\n3\tC", {{1, "A"}}, "x1 is not integer."},
      {"id beyond 32 bits", "2147483648\tA", {}, "2147483648 is not integer."},
      {"smallest 32-bit id", "-2147483648\tA", {{-2147483647 - 1, "A"}}, std::nullopt},
      {"line without a tab is refused", "1\tA\n2", {{1, "A"}}, std::string()},
      {"repeated id is refused", "1\tA\n1\tB", {{1, "A"}}, std::string()},
  };
  for (const FormatCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The old entry 99 is in no expected table, so each row also checks that earlier contents go,
    // even when the parse then throws.
    Table t{{99, "old"}};
    std::optional<std::string> error;
    try {
      TextManager::SetLangDict(c.csv, t);
    } catch (const game::TextTableError& e) {
      error = e.what();
    }
    EXPECT_EQ(t, c.want);
    ASSERT_EQ(error.has_value(), c.error.has_value());
    if (c.error && !c.error->empty()) {
      EXPECT_EQ(*error, *c.error);
    }
  }
}

// TextManager keeps its folders and tables in statics that outlive a test, so each test sets the
// same two folders again and gets a new engine.
class TextManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Log::SetQuiet(true);
    driver = std::make_unique<eng::TestDriver>(eng::SourceRoot() / "tests/fixtures/flow");
    TextManager::langDir = "LocalizeText/FlowStage/";
    TextManager::commonLangDir = "LocalizeText/Common/";
  }
  void TearDown() override {
    // One test points this at a folder that does not exist; put it back so later code does not
    // inherit it.
    TextManager::commonLangDir = "LocalizeText/Common/";
    driver.reset();
  }
  std::unique_ptr<eng::TestDriver> driver;
};

TEST_F(TextManagerTest, CommonTableWinsOverTheStageTable) {
  TextManager::Init("English");
  // Id 1 is now in both tables, which makes the common one's win visible; 101 is answered from the
  // stage table, and an id in neither gives an empty string.
  TextManager::dict[1] = "stage text";
  EXPECT_EQ(TextManager::Get(1), "Start");
  EXPECT_EQ(TextManager::Get(101), "Look at the shelf by the door.");
  EXPECT_EQ(TextManager::Get(424242), "");
}

TEST_F(TextManagerTest, LanguagesWithoutTablesFallBackToEnglish) {
  // Joined to the folder as a path, "../Common/Japanese" would open the Japanese table, so getting
  // "Start" shows the name was not followed.
  for (const char* lang : {"French", "", "../Common/Japanese", "Japanese/../English", "Ja\npanese", "C:\\x"}) {
    SCOPED_TRACE(lang);
    TextManager::Init(lang);
    EXPECT_EQ(TextManager::Get(1), "Start");
    EXPECT_EQ(TextManager::Get(18).find("The video could not be shown."), 0u);
  }
  TextManager::Init("Japanese");
  EXPECT_EQ(TextManager::Get(1), "はじめから");
}

TEST_F(TextManagerTest, MissingFolderRaisesAndKeepsTheStageTable) {
  TextManager::Init("English");
  TextManager::commonLangDir = "LocalizeText/Nowhere/";
  // A marker in the common table: Init fills the stage table first and throws at the common
  // folder, so the marker survives while entry 101 turns Japanese.
  TextManager::commonDict[1] = "kept";
  try {
    TextManager::Init("Japanese");
    FAIL() << "no error";
  } catch (const game::TextTableError& e) {
    EXPECT_STREQ(e.what(), "The langage file is not found.");
  }
  EXPECT_EQ(TextManager::dict.at(101), "ドアのそばの棚を見てみよう。");  // the stage table did load
  EXPECT_EQ(TextManager::Get(1), "kept");                                // the common one is untouched
}

TEST_F(TextManagerTest, FirstStartTakesTheSystemLanguageOnceAndKeepsIt) {
  struct Row {
    const char* system;
    const char* stored;
  };
  for (Row r : {Row{"Japanese", "Japanese"}, Row{"French", "English"}, Row{"English", "English"}}) {
    SCOPED_TRACE(r.system);
    // Each row needs an engine with no stored choice, or the language saved by the row before
    // would decide the result.
    TearDown();
    SetUp();
    driver->GetEngine().GetPlatform().SetSystemLanguage(r.system);
    driver->Load("2");
    EXPECT_EQ(driver->GetEngine().Saves().GetString("selected_language", "selected_language", ""), r.stored);
    // Switch the system to another language and load again: after French stored English, the
    // system now says Japanese, yet English must stay.
    driver->GetEngine().GetPlatform().SetSystemLanguage(std::string(r.system) == "Japanese" ? "English" : "Japanese");
    driver->Load("2");
    EXPECT_EQ(driver->GetEngine().Saves().GetString("selected_language", "selected_language", ""), r.stored);
  }
}

TEST_F(TextManagerTest, AStoredChoiceThatIsNoPlainNameNeverReachesAPath) {
  for (const char* stored : {"../../../etc/passwd", "Japanese/..", "a\x01"}) {
    SCOPED_TRACE(stored);
    driver->GetEngine().Saves().Set("selected_language", "selected_language", std::string(stored));
    driver->Load("2");
    EXPECT_EQ(driver->Get<eng::Text>("/TitleView/Title/StartButton/Label")->text, "Start");
    EXPECT_EQ(eng::Log::ErrorCount(), 0u);
  }
  // A plain name without a table also shows English, but the stored choice is left as it was.
  driver->GetEngine().Saves().Set("selected_language", "selected_language", std::string("Klingon"));
  driver->Load("2");
  EXPECT_EQ(driver->Get<eng::Text>("/TitleView/Title/StartButton/Label")->text, "Start");
  EXPECT_EQ(driver->GetEngine().Saves().GetString("selected_language", "selected_language", ""), "Klingon");
}

}  // namespace
