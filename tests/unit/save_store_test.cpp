/*
 * Runs the save store against real directories and checks what it returns, what it leaves on disk
 * and which lines it logs. The fixture gives each of its tests a directory of its own, and a
 * second store opened on that directory stands for a restart, so a value seen there must have come
 * from storage and not from the first store's memory. Two tables of raw file contents, one for bad
 * input and one for interrupted saves, feed parameterised tests, and a third plants symbolic
 * links. The last tests cover failed writes, batches and the write observer. Log lines are
 * compared by count and order, so the global log has to be empty before the checked step.
 */
#include "engine/save_store.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/analytics.h"
#include "engine/log.h"
#include "engine/test_driver.h"

namespace {

namespace fs = std::filesystem;
using eng::SaveStore;
using eng::SaveStoreError;

// mkdtemp replaces the six X's in the buffer it is given and creates the directory, so the pattern
// has to be a writable string and holds the real path afterwards. The caller has to remove the
// directory.
fs::path MakeTempDir() {
  std::string pattern = (fs::temp_directory_path() / "save_store_test_XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  return pattern;
}

// Returns void because ASSERT_TRUE needs that; a failure ends this helper and marks the test
// failed, but the test itself runs on. The parent directory must exist already, as an ofstream
// creates none.
void WriteRaw(const fs::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << bytes;
  ASSERT_TRUE(out.good()) << p;
}

// A file that cannot be opened gives an empty string, just as an empty file does, so a check for
// absence has to use fs::exists.
std::string ReadRaw(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Joins the log so that a failed check on the number of lines can show what was logged.
std::string LogText() {
  std::string all;
  for (const auto& line : eng::Log::Lines()) all += line + "\n";
  return all;
}

// Each test gets its own data directory under /tmp and a clean log.
class SaveStoreTest : public ::testing::Test {
 protected:
  // The data directory is only named here, not created: tests that write raw files first have to
  // create it. It lies one level below root_ so that a file escaping from it would still land
  // inside root_, where a test can see it. The log is shared by the whole process, so lines of an
  // earlier test must go.
  void SetUp() override {
    root_ = MakeTempDir();
    dir_ = root_ / "data";
    eng::Log::SetQuiet(true);
    eng::Log::Clear();
  }
  // The error_code overload keeps a failed clean-up from throwing. Quiet mode is global too and
  // has to be switched off again for the tests that follow.
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(root_, ec);
    eng::Log::SetQuiet(false);
  }
  // A store that has never seen the directory, as after a restart.
  std::unique_ptr<SaveStore> Fresh() { return std::make_unique<SaveStore>(dir_); }
  fs::path File(const std::string& name) const { return dir_ / name; }

  // root_ is what TearDown deletes; dir_, inside it, is what the stores are opened on.
  fs::path root_;
  fs::path dir_;
};

// ---- round trips -----------------------------------------------------------

TEST_F(SaveStoreTest, ValuesRoundTripThroughAFreshStore) {
  // Strings with a zero byte are built with an explicit length, since the constructor without one
  // would stop at that byte and the case would test a one-character string.
  const std::vector<std::pair<std::string, eng::SaveValue>> entries = {
      {"flag.on", true},
      {"flag.off", false},
      {"empty", std::string()},
      {"ja", std::string("古い鍵は本棚の裏にある。「開けて」")},
      {"emoji", std::string("\xF0\x9F\x97\x9D key")},
      {"escapes", std::string("quote \" backslash \\ slash / tab \t nl \n cr \r bell \x07 del \x7F")},
      {"nul", std::string("a\0b", 3)},
      {"ints.empty", std::vector<int>{}},
      {"ints.edges", std::vector<int>{INT_MIN, -1, 0, 1, INT_MAX}},
      {"", std::string("empty key")},
      {"key \"quoted\"\nwith newline", true},
      {"鍵", std::vector<int>{3, 1, 4}},
      {std::string("k\0z", 3), std::string("nul in key")},
  };
  // The values run from -500000 to 199 * 7919 - 500000 = 1075881 and turn positive at index 64, so
  // the long list has both signs and numbers of different widths.
  std::vector<int> big(200);
  for (int i = 0; i < 200; ++i) big[i] = i * 7919 - 500000;

  {
    // The writing store is gone before the reading one opens, so nothing can pass between them
    // except the files.
    SaveStore store(dir_);
    for (const auto& [key, value] : entries) store.Set("slot", key, value);
    store.Set("slot", "ints.200", big);
  }
  auto store = Fresh();
  for (const auto& [key, value] : entries) {
    SCOPED_TRACE(key);
    ASSERT_TRUE(store->Has("slot", key));
    // Each default differs from the stored value (the opposite bool, another text, a list holding
    // -7), so a getter that fell back to its default would fail here. Has alone would not show
    // that.
    if (const bool* b = std::get_if<bool>(&value)) {
      EXPECT_EQ(store->GetBool("slot", key, !*b), *b);
    } else if (const auto* s = std::get_if<std::string>(&value)) {
      EXPECT_EQ(store->GetString("slot", key, "default"), *s);
    } else {
      EXPECT_EQ(store->GetInts("slot", key, {-7}), std::get<std::vector<int>>(value));
    }
  }
  EXPECT_EQ(store->GetInts("slot", "ints.200", {}), big);
  // A wrong type or a damaged file would be logged even where a value happens to match, so the
  // error count is checked as well.
  EXPECT_EQ(eng::Log::ErrorCount(), 0u) << LogText();
}

TEST_F(SaveStoreTest, FileIsReadableJsonWithEscapedKeys) {
  SaveStore store(dir_);
  store.Set("slot", "memo", std::string("日本語のメモ"));
  store.Set("slot", "a\"b\nc", std::vector<int>{1, -2});
  const std::string text = ReadRaw(File("slot.json"));
  // Text stays as UTF-8 so a person can read the file; only JSON's own
  // specials are escaped.
  EXPECT_NE(text.find("\"memo\": \"日本語のメモ\""), std::string::npos) << text;
  // The quote and the line break in the key are written as escapes, and the list has no spaces
  // after its commas; changing either breaks this exact match.
  EXPECT_NE(text.find("\"a\\\"b\\nc\": [1,-2]"), std::string::npos) << text;
  EXPECT_EQ(text.front(), '{');
  EXPECT_FALSE(fs::exists(File("slot.json.tmp")));
}

TEST_F(SaveStoreTest, HandEditedJsonIsRead) {
  fs::create_directories(dir_);
  WriteRaw(File("slot.json"),
           "\xEF\xBB\xBF \r\n{ \"caf\\u00e9\" : \"\\ud83d\\ude00\\/\" ,\n\t\"n\":[ -3 , 0 ],"
           "\"b\" :false }\n\n");
  auto store = Fresh();
  // The pair d83d, de00 joins to 0x10000 + (0x3d << 10) + 0x200 = U+1F600, which is the four bytes
  // F0 9F 98 80 in UTF-8. The key is looked up in its decoded form.
  EXPECT_EQ(store->GetString("slot", "café", ""), "\xF0\x9F\x98\x80/");
  EXPECT_EQ(store->GetInts("slot", "n", {}), (std::vector<int>{-3, 0}));
  EXPECT_EQ(store->GetBool("slot", "b", true), false);
  EXPECT_TRUE(eng::Log::Lines().empty()) << LogText();
}

// The same key goes into both files, so a cache that ignored the file name would return the wrong
// text.
TEST_F(SaveStoreTest, FilesAreSeparate) {
  SaveStore store(dir_);
  store.Set("a", "k", std::string("in a"));
  store.Set("b", "k", std::string("in b"));
  auto fresh = Fresh();
  EXPECT_EQ(fresh->GetString("a", "k", ""), "in a");
  EXPECT_EQ(fresh->GetString("b", "k", ""), "in b");
}

TEST_F(SaveStoreTest, ForgetCacheRereadsStorage) {
  SaveStore store(dir_);
  store.Set("slot", "k", std::string("first"));
  // Another writer (a restored cloud save, say) replaces the file.
  WriteRaw(File("slot.json"), R"({"k": "second"})");
  EXPECT_EQ(store.GetString("slot", "k", ""), "first");  // cached
  // Drops what was read so far, so the next getter has to open the file again.
  store.ForgetCache();
  EXPECT_EQ(store.GetString("slot", "k", ""), "second");
}

// ---- Has and defaults --------------------------------------------------------

TEST_F(SaveStoreTest, MissingFileOrKeyGivesDefaultsQuietly) {
  SaveStore store(dir_);
  EXPECT_FALSE(store.Has("never", "k"));
  EXPECT_TRUE(store.GetBool("never", "k", true));
  EXPECT_EQ(store.GetString("never", "k", "def"), "def");
  EXPECT_EQ(store.GetInts("never", "k", {9, 8}), (std::vector<int>{9, 8}));
  EXPECT_FALSE(fs::exists(File("never.json"))) << "a read must not create the file";

  store.Set("slot", "present", false);
  EXPECT_TRUE(store.Has("slot", "present"));
  EXPECT_FALSE(store.Has("slot", "absent"));
  EXPECT_EQ(store.GetString("slot", "absent", "def"), "def");
  // A stored false has to win over a default of true; a key that is present with a false value is
  // not the same as an absent one.
  EXPECT_FALSE(store.GetBool("slot", "present", true));
  EXPECT_TRUE(eng::Log::Lines().empty()) << LogText();
}

// A key has one value with one type: the later Set replaces both, and asking for the old type then
// gives the caller's default.
TEST_F(SaveStoreTest, OverwritingChangesTheTypeOfAKey) {
  SaveStore store(dir_);
  store.Set("slot", "k", true);
  store.Set("slot", "k", std::string("now text"));
  auto fresh = Fresh();
  EXPECT_EQ(fresh->GetString("slot", "k", ""), "now text");
  EXPECT_TRUE(fresh->GetBool("slot", "k", true));
}

TEST_F(SaveStoreTest, CreatesTheDataDirectoryWithParents) {
  const fs::path deep = root_ / "a" / "b" / "c";
  SaveStore store(deep);
  EXPECT_TRUE(fs::is_directory(deep));
  store.Set("slot", "k", true);
  EXPECT_TRUE(fs::exists(deep / "slot.json"));
}

TEST_F(SaveStoreTest, DataDirectoryThatIsAFileIsRefused) {
  fs::create_directories(root_);
  WriteRaw(root_ / "plain", "x");
  EXPECT_THROW(SaveStore(root_ / "plain"), SaveStoreError);
  // Here the plain file is a parent of the wanted directory, so creating the path fails one step
  // earlier than in the line above.
  EXPECT_THROW(SaveStore(root_ / "plain" / "sub"), SaveStoreError);
}

// ---- names -------------------------------------------------------------------

TEST(SaveStoreNames, PlainNamesAreAccepted) {
  // Dots are accepted inside and at the end of a name, even two in a row; it is a leading dot that
  // is refused, as the bad input table shows.
  for (const std::string name : {"slot1", "settings", "a.b", "a..b", "セーブ", "x-y_z", "trailing."}) {
    EXPECT_TRUE(SaveStore::IsPlainName(name)) << name;
  }
  // The limit is inclusive: 100 bytes pass and 101 do not. It counts bytes, so a name in Japanese,
  // at three bytes for each kana, reaches it after 33 characters.
  EXPECT_TRUE(SaveStore::IsPlainName(std::string(100, 'n')));
  EXPECT_FALSE(SaveStore::IsPlainName(std::string(101, 'n')));
}

// ---- bad input: unsafe names and damaged files --------------------------------

struct BadInputCase {
  // Becomes the last part of the test's name, so it has to be unique in the table and made of
  // letters and digits.
  const char* label;
  std::string file;                 // file name handed to the store
  // No value means that no file is written, while an empty string writes a file of zero bytes,
  // which counts as damaged.
  std::optional<std::string> main;  // raw content of file.json, if any
  // A text here also selects the branch of the test: the name must be refused, and returned and
  // logged are not looked at.
  std::string thrown;               // expected SaveStoreError text ("" = must not throw)
  std::string returned;             // GetString("name", "default") result
  std::vector<std::string> logged;  // expected log lines, in order (substrings)
};

// GoogleTest finds this by the argument's type and prints the label when a case fails, in place of
// the raw bytes of the struct.
std::ostream& operator<<(std::ostream& os, const BadInputCase& c) { return os << c.label; }

const char* const kNoCopy = "save file 'slot': no good copy left, using defaults";

// The bracket is left open on purpose, as the result is matched as a substring. A row that ends
// its reason with "at byte N)" checks the position too; the others leave it free.
std::string Damaged(const std::string& why) {
  return "save file 'slot': slot.json is damaged (" + why;
}

// Rows that give a position count bytes from zero: in HugeNumber the list opens at byte 19 and the
// first digit of the long number is byte 23. JustOverIntMax is INT_MAX + 1, the smallest value
// that no longer fits. One bad value makes the whole file damaged, even when "name" itself could
// be read, as in TruncatedAfterValue. A well-formed value of another type, the last row, spoils
// that one read and not the file.
const BadInputCase kBadInput[] = {
    // Unsafe names: refused before any file is touched.
    {"ParentPath", "../x", {}, "save file name \"../x\" is refused: it contains a path separator", "", {}},
    {"Slash", "a/b", {}, "save file name \"a/b\" is refused: it contains a path separator", "", {}},
    {"Backslash", "a\\b", {}, "save file name \"a\\\\b\" is refused: it contains a path separator", "", {}},
    {"DotDot", "..", {}, "save file name \"..\" is refused: it names a directory", "", {}},
    {"Dot", ".", {}, "save file name \".\" is refused: it names a directory", "", {}},
    {"Empty", "", {}, "save file name \"\" is refused: it is empty", "", {}},
    {"ControlChar", "a\nb", {}, "save file name \"a\\nb\" is refused: it contains a control character", "", {}},
    {"NulByte", std::string("a\0b", 3), {}, "save file name \"a\\u0000b\" is refused: it contains a control character", "", {}},
    {"Hidden", ".hidden", {}, "save file name \".hidden\" is refused: it starts with '.'", "", {}},
    {"TooLong", std::string(101, 'n'), {}, "is refused: it is longer than 100 bytes", "", {}},
    {"BadUtf8", "a\xFF", {}, "save file name \"a\\xff\" is refused: it is not valid UTF-8", "", {}},

    // Damaged files, no backup: logged, then the default.
    {"Garbage", "slot", std::string("this is not json"), "", "default",
     {Damaged("the top level is 't', not a JSON object at byte 0)"), kNoCopy}},
    {"BinaryJunk", "slot", std::string("\x00\xFF\xFE\x01{\"name\"", 10), "", "default",
     {Damaged("the top level is byte 0x00, not a JSON object at byte 0)"), kNoCopy}},
    {"EmptyFile", "slot", std::string(), "", "default", {Damaged("the file is empty at byte 0)"), kNoCopy}},
    {"TruncatedInString", "slot", std::string(R"({"name": "half)"), "", "default",
     {Damaged("the file ends inside a string"), kNoCopy}},
    {"TruncatedAfterValue", "slot", std::string(R"({"name": "whole", "n": [1,2)"), "", "default",
     {Damaged("the file ends early (expected ',' or ']')"), kNoCopy}},
    {"TopLevelArray", "slot", std::string(R"(["name", "x"])"), "", "default",
     {Damaged("the top level is an array, not a JSON object"), kNoCopy}},
    {"TopLevelString", "slot", std::string(R"("name")"), "", "default",
     {Damaged("the top level is a string, not a JSON object"), kNoCopy}},
    {"HugeNumber", "slot", std::string(R"({"name": "x", "n": [1, 99999999999999999999999]})"), "", "default",
     {Damaged("a number is out of the integer range at byte 23)"), kNoCopy}},
    {"JustOverIntMax", "slot", std::string(R"({"n": [2147483648]})"), "", "default",
     {Damaged("a number is out of the integer range"), kNoCopy}},
    {"FloatInList", "slot", std::string(R"({"n": [1.5]})"), "", "default",
     {Damaged("a number is not an integer"), kNoCopy}},
    {"NullValue", "slot", std::string(R"({"name": null})"), "", "default",
     {Damaged("null is not a save value"), kNoCopy}},
    {"NestedObject", "slot", std::string(R"({"name": {"a": 1}})"), "", "default",
     {Damaged("a nested object is not a save value"), kNoCopy}},
    {"ListOfStrings", "slot", std::string(R"({"n": ["a"]})"), "", "default",
     {Damaged("a list holds a string, not an integer"), kNoCopy}},
    {"TrailingJunk", "slot", std::string("{\"name\": \"x\"}\n\x01garbage"), "", "default",
     {Damaged("unexpected data after the object"), kNoCopy}},
    {"DuplicateKey", "slot", std::string(R"({"name": "a", "name": "b"})"), "", "default",
     {Damaged("a key appears twice"), kNoCopy}},
    {"InvalidUtf8", "slot", std::string("{\"name\": \"\xC3\x28\"}"), "", "default",
     {Damaged("invalid UTF-8 inside a string"), kNoCopy}},
    {"LoneSurrogate", "slot", std::string(R"({"name": "\udc00"})"), "", "default",
     {Damaged("a lone low surrogate escape"), kNoCopy}},
    {"RawControlInString", "slot", std::string("{\"name\": \"a\tb\"}"), "", "default",
     {Damaged("a control character inside a string"), kNoCopy}},
    {"TooLarge", "slot", std::string(17 << 20, ' '), "", "default",
     {Damaged("it is too large"), kNoCopy}},

    // A good file whose value has another type: only that read falls back.
    {"WrongValueType", "slot", std::string(R"({"name": [1, 2]})"), "", "default",
     {"save file 'slot': key \"name\" holds a list of integers, not a string; using the default"}},
};

// Takes the directories and the clean log from the fixture and adds GetParam for the row.
class SaveBadInput : public SaveStoreTest, public ::testing::WithParamInterface<BadInputCase> {};

TEST_P(SaveBadInput, RefusedOrReadAsDefaultAndLogged) {
  const BadInputCase& c = GetParam();
  fs::create_directories(dir_);
  if (c.main) WriteRaw(File(c.file + ".json"), *c.main);
  auto store = Fresh();

  if (!c.thrown.empty()) {
    // Every operation refuses the name, and nothing is created anywhere.
    auto expectRefused = [&](auto&& op, const char* what) {
      // ADD_FAILURE records the failure without throwing, so it cannot end up in the catch. An
      // exception of another type is not caught here and fails the test.
      try {
        op();
        ADD_FAILURE() << what << " accepted " << c.label;
      } catch (const SaveStoreError& e) {
        EXPECT_NE(std::string(e.what()).find(c.thrown), std::string::npos)
            << what << ": " << e.what();
      }
    };
    expectRefused([&] { store->GetString(c.file, "name", "default"); }, "GetString");
    expectRefused([&] { store->GetBool(c.file, "name", false); }, "GetBool");
    expectRefused([&] { store->GetInts(c.file, "name", {}); }, "GetInts");
    expectRefused([&] { store->Has(c.file, "name"); }, "Has");
    expectRefused([&] { store->Set(c.file, "name", std::string("v")); }, "Set");
    // The constructor made the directory, so it must exist and still be empty, after the refused
    // Set as well.
    EXPECT_TRUE(fs::is_empty(dir_));
    // The one entry is the data directory itself. If "../x" were accepted, its file would appear
    // next to it as x.json and the count would be 2.
    EXPECT_EQ(std::distance(fs::directory_iterator(root_), fs::directory_iterator()), 1)
        << "something was written beside the data directory";
    // The rest reads through the same name, which would throw.
    return;
  }

  EXPECT_EQ(store->GetString(c.file, "name", "default"), c.returned);
  const auto& lines = eng::Log::Lines();
  // The sizes have to agree before the loop, which uses one index for both lists; an unexpected
  // extra line fails here too.
  ASSERT_EQ(lines.size(), c.logged.size()) << LogText();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_NE(lines[i].find(c.logged[i]), std::string::npos)
        << "line " << i << ": " << lines[i] << "\nwanted: " << c.logged[i];
  }
  // Reading must not repair or delete anything by itself.
  ASSERT_TRUE(c.main.has_value());
  EXPECT_EQ(ReadRaw(File(c.file + ".json")).size(), c.main->size());

  // The store stays usable: a save replaces the damaged file.
  store->Set(c.file, "name", std::string("fixed"));
  EXPECT_EQ(Fresh()->GetString(c.file, "name", ""), "fixed");
}

// The lambda names each test after its label, for example
// Cases/SaveBadInput.RefusedOrReadAsDefaultAndLogged/ParentPath, so a single row can be run with a
// filter.
INSTANTIATE_TEST_SUITE_P(Cases, SaveBadInput, ::testing::ValuesIn(kBadInput),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(SaveStoreTest, WrongTypeReadsAsDefaultForEachGetter) {
  SaveStore store(dir_);
  store.Set("slot", "b", true);
  store.Set("slot", "s", std::string("text"));
  store.Set("slot", "i", std::vector<int>{1});
  eng::Log::Clear();
  EXPECT_EQ(store.GetInts("slot", "b", {5}), std::vector<int>{5});
  EXPECT_EQ(store.GetBool("slot", "s", false), false);
  EXPECT_EQ(store.GetString("slot", "i", "d"), "d");
  // Whole lines in the order of the three calls above. A mismatch is logged as an error, yet the
  // getter returns normally.
  const std::vector<std::string> want = {
      "save file 'slot': key \"b\" holds a bool, not a list of integers; using the default",
      "save file 'slot': key \"s\" holds a string, not a bool; using the default",
      "save file 'slot': key \"i\" holds a list of integers, not a string; using the default",
  };
  EXPECT_EQ(eng::Log::Lines(), want);
  EXPECT_EQ(eng::Log::ErrorCount(), 3u);
}

TEST_F(SaveStoreTest, TextThatIsNotUtf8IsRefusedOnSave) {
  SaveStore store(dir_);
  store.Set("slot", "k", std::string("kept"));
  try {
    store.Set("slot", "k", std::string("\xFF\xFE"));
    ADD_FAILURE() << "invalid UTF-8 value accepted";
  } catch (const SaveStoreError& e) {
    // The text is compared in full, so the message names the file and the key but does not repeat
    // the bad bytes.
    EXPECT_STREQ(e.what(), "save file 'slot': the string for key \"k\" is not valid UTF-8");
  }
  try {
    // C0 AF is an overlong form of the slash, which UTF-8 forbids; a decoder that checked only the
    // bit patterns would let it through. The message spells such bytes as \x escapes and so stays
    // readable.
    store.Set("slot", "bad\xC0\xAFkey", true);
    ADD_FAILURE() << "invalid UTF-8 key accepted";
  } catch (const SaveStoreError& e) {
    EXPECT_STREQ(e.what(), "save file 'slot': key \"bad\\xc0\\xafkey\" is not valid UTF-8");
  }
  // A refused value does not reach memory either. That differs from a failed write, after which
  // the new value stays readable.
  EXPECT_EQ(store.GetString("slot", "k", ""), "kept");
  EXPECT_EQ(Fresh()->GetString("slot", "k", ""), "kept");
}

// ---- what a crash can leave behind --------------------------------------------

// Directory states that an interrupted save (or a damaged disk) leaves, and
// what the next start must read from them.
struct LeftoverCase {
  const char* label;
  // No value means that the file is absent at the start, which is not the same as empty or
  // damaged.
  std::optional<std::string> main, bak, tmp;
  std::string returned;             // GetString("name", "default")
  std::vector<std::string> logged;  // log lines, in order (substrings)
};

std::ostream& operator<<(std::ostream& os, const LeftoverCase& c) { return os << c.label; }

// The key "other" is there to show that the whole content is recovered, not just "name". kTorn is
// the start of kNew, cut inside the value, so it reports a file ending inside a string.
const std::string kOld = R"({"name": "old", "other": true})";
const std::string kNew = R"({"name": "new", "other": true})";
const std::string kTorn = R"({"name": "ne)";

const LeftoverCase kLeftovers[] = {
    // Killed before the first rename: the .tmp may be torn or whole.
    {"TornTmp", kOld, {}, kTorn, "old", {}},
    {"WholeTmpNotRenamed", kOld, {}, kNew, "old", {}},
    // Killed between the renames: only the .bak is there (and the whole .tmp).
    {"BetweenRenames", {}, kOld, kNew, "old",
     {"save file 'slot': slot.json is missing, using the backup slot.json.bak"}},
    {"FirstSaveNeverFinished", {}, {}, kTorn, "default", {}},
    // Normal state after a save.
    {"MainAndBak", kNew, kOld, {}, "new", {}},
    // Damage from outside the store.
    {"MainDamaged", kTorn, kOld, {}, "old",
     {"save file 'slot': slot.json is damaged (the file ends inside a string",
      "save file 'slot': using the backup slot.json.bak"}},
    {"BothDamaged", "garbage", "{", {}, "default",
     {"save file 'slot': slot.json is damaged (", "save file 'slot': slot.json.bak is damaged (",
      "save file 'slot': no good copy left, using defaults"}},
    {"MainMissingBakDamaged", {}, std::string("\0\0\0\0", 4), {}, "default",
     {"save file 'slot': slot.json.bak is damaged (the top level is byte 0x00",
      "save file 'slot': no good copy left, using defaults"}},
};

class SaveLeftovers : public SaveStoreTest, public ::testing::WithParamInterface<LeftoverCase> {};

TEST_P(SaveLeftovers, NextStartReadsTheLastGoodCopyAndSavesOnFromIt) {
  const LeftoverCase& c = GetParam();
  fs::create_directories(dir_);
  if (c.main) WriteRaw(File("slot.json"), *c.main);
  if (c.bak) WriteRaw(File("slot.json.bak"), *c.bak);
  if (c.tmp) WriteRaw(File("slot.json.tmp"), *c.tmp);

  auto store = Fresh();
  EXPECT_EQ(store->GetString("slot", "name", "default"), c.returned);
  const auto& lines = eng::Log::Lines();
  ASSERT_EQ(lines.size(), c.logged.size()) << LogText();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_NE(lines[i].find(c.logged[i]), std::string::npos) << lines[i];
  }

  // A save carries the recovered content forward...
  store->Set("slot", "added", std::string("later"));
  eng::Log::Clear();
  auto after = Fresh();
  EXPECT_EQ(after->GetString("slot", "added", ""), "later");
  EXPECT_EQ(after->GetString("slot", "name", "default"), c.returned);
  // "other" is true in both good texts, so it has to come back exactly when a good copy existed;
  // otherwise the default false is right.
  EXPECT_EQ(after->GetBool("slot", "other", false), c.returned != "default");
  // After one save the live file is good again, so a damaged backup beside it is not reported.
  EXPECT_TRUE(eng::Log::Lines().empty()) << LogText();
  EXPECT_FALSE(fs::exists(File("slot.json.tmp")));

  // ...and keeps a good .bak: if the new file is lost right away, the
  // content that was read before the save is still there.
  fs::remove(File("slot.json"));
  // Without a good copy at the start there is nothing the backup could hold. In MainDamaged the
  // torn file must not have replaced the backup, so "old" is read; in MainAndBak the live file
  // became the backup, so "new" is read.
  if (c.returned != "default") {
    EXPECT_EQ(Fresh()->GetString("slot", "name", "default"), c.returned) << LogText();
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, SaveLeftovers, ::testing::ValuesIn(kLeftovers),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(SaveStoreTest, BakHoldsThePreviousSave) {
  SaveStore store(dir_);
  store.Set("slot", "n", std::vector<int>{1});
  // The first save has no earlier file to keep.
  EXPECT_FALSE(fs::exists(File("slot.json.bak")));
  store.Set("slot", "n", std::vector<int>{2});
  store.Set("slot", "n", std::vector<int>{3});
  EXPECT_EQ(Fresh()->GetInts("slot", "n", {}), std::vector<int>{3});
  fs::remove(File("slot.json"));
  // Saving 1, 2 and 3 leaves 3 in the live file and 2 in the backup; the backup goes back one save
  // and no further.
  EXPECT_EQ(Fresh()->GetInts("slot", "n", {}), std::vector<int>{2});
}

TEST_F(SaveStoreTest, DamagedMainIsNeverRotatedOverAGoodBak) {
  fs::create_directories(dir_);
  WriteRaw(File("slot.json"), "junk");
  WriteRaw(File("slot.json.bak"), kOld);
  {
    SaveStore store(dir_);
    // The store has to read the backup for this save, as the live file is junk. Moving the junk to
    // .bak in the usual way would destroy the one good copy.
    store.Set("slot", "n", std::vector<int>{1});
  }
  EXPECT_EQ(ReadRaw(File("slot.json.bak")), kOld);
}

// ---- links planted in the data directory ---------------------------------------

// A symbolic link under a name the store writes or reads (the file, its
// temporary, its backup, the analytics log), pointing at a file outside the
// data directory: saves never write through it, reads never read through it.
struct LinkCase {
  const char* label;
  // Name inside the data directory that the test replaces by the link.
  const char* link;
};

std::ostream& operator<<(std::ostream& os, const LinkCase& c) { return os << c.label; }

const LinkCase kLinks[] = {
    {"File", "slot.json"},
    {"Temporary", "slot.json.tmp"},
    {"Backup", "slot.json.bak"},
    {"AnalyticsLog", "analytics.log"},
};

class SaveLinks : public SaveStoreTest, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(SaveLinks, OutsideFileIsNeitherWrittenNorRead) {
  const LinkCase& c = GetParam();
  // A valid save, so a read through the link would show.
  const std::string outside = R"({"k": "outside"})";
  WriteRaw(root_ / "outside.json", outside);
  {
    SaveStore store(dir_);
    store.Set("slot", "k", std::string("first"));
    store.Set("slot", "k", std::string("second"));  // a .bak exists now
  }
  // Returns false without an error when there is no such file, as for the .tmp that a finished
  // save has already renamed away.
  fs::remove(File(c.link));
  fs::create_symlink(root_ / "outside.json", File(c.link));

  // The log is written through the running engine and not through the store, so this case needs a
  // driver on the same data directory. It makes no reads; the check of the outside file at the end
  // decides it.
  if (std::string(c.label) == "AnalyticsLog") {
    eng::TestDriver driver(eng::SourceRoot() / "tests/fixtures/teststage", dir_);
    eng::analytics::Analytics::Bind();
    eng::analytics::Analytics::LogEvent("app_open");
  } else {
    auto store = Fresh();
    // What comes back depends on which name is the link: with the live file replaced, the newest
    // value is gone. The test therefore excludes the outside value and names no other.
    EXPECT_NE(store->GetString("slot", "k", ""), "outside");
    store->Set("slot", "k", std::string("third"));
    store->Set("slot", "k", std::string("fourth"));  // the backup rotates as well
    EXPECT_EQ(Fresh()->GetString("slot", "k", ""), "fourth");
  }
  // Compared byte for byte, since a write through the link would replace or extend this text.
  EXPECT_EQ(ReadRaw(root_ / "outside.json"), outside);
}

INSTANTIATE_TEST_SUITE_P(Names, SaveLinks, ::testing::ValuesIn(kLinks),
                         [](const auto& info) { return std::string(info.param.label); });

// ---- failures while saving ---------------------------------------------------

// The game plays on from memory: a failed write throws (outside a batch),
// keeps the new values readable, leaves storage as it was, and is tried
// again by the next change, not before.
TEST_F(SaveStoreTest, FailedSaveKeepsMemoryAndStorageAndIsRetriedByTheNextChange) {
  SaveStore store(dir_);
  store.Set("slot", "k", std::string("old"));
  // A directory where the temporary file goes makes the save fail even for root.
  fs::create_directory(File("slot.json.tmp"));
  eng::Log::Clear();
  try {
    store.Set("slot", "k", std::string("new"));
    ADD_FAILURE() << "save into a blocked path reported success";
  } catch (const SaveStoreError& e) {
    EXPECT_NE(std::string(e.what()).find("save file 'slot': cannot save (removing the stale slot.json.tmp: "),
              std::string::npos)
        << e.what();
  }
  // One failed attempt logs one line; the count serves below to show that Commit made no further
  // attempt.
  ASSERT_EQ(eng::Log::Lines().size(), 1u);
  EXPECT_NE(eng::Log::Lines()[0].find("cannot save"), std::string::npos);
  EXPECT_TRUE(store.Failing());
  EXPECT_EQ(store.GetString("slot", "k", ""), "new") << "play goes on from memory";
  EXPECT_EQ(Fresh()->GetString("slot", "k", ""), "old") << "storage keeps the last good save";
  EXPECT_FALSE(store.Commit()) << "nothing changed since: no retry";
  EXPECT_EQ(eng::Log::Lines().size(), 1u);

  fs::remove(File("slot.json.tmp"));
  // Removing the obstacle is not a change to the data, so even now Commit writes nothing.
  EXPECT_FALSE(store.Commit()) << "the retry waits for the next save";
  // Sets a different key, yet the file is written whole, so the earlier "new" reaches storage with
  // it and the failing state ends.
  store.Set("slot", "later", true);
  EXPECT_FALSE(store.Failing());
  auto fresh = Fresh();
  EXPECT_EQ(fresh->GetString("slot", "k", ""), "new");
  EXPECT_TRUE(fresh->GetBool("slot", "later", false));
}

// The last step of a save, the rename into place, fails once (a directory
// is in the way): the next save writes both changes and is read back.
TEST_F(SaveStoreTest, FinalRenameFailsOnceThenTheNextSaveIsReadBack) {
  // Also creates the data directory before the store opens. A file cannot be renamed over a
  // directory, and the entry inside keeps this one from being removed as an empty directory.
  fs::create_directories(File("slot.json") / "in the way");
  SaveStore store(dir_);
  EXPECT_THROW(store.Set("slot", "first", true), SaveStoreError);
  EXPECT_TRUE(fs::exists(File("slot.json.tmp"))) << "the rename, not an earlier step, failed";
  fs::remove_all(File("slot.json"));
  store.Set("slot", "second", true);
  EXPECT_FALSE(store.Failing());
  EXPECT_FALSE(fs::exists(File("slot.json.tmp")));
  auto fresh = Fresh();
  // The value whose Set threw is stored too: the store kept it in memory and wrote it with the
  // second one.
  EXPECT_TRUE(fresh->GetBool("slot", "first", false));
  EXPECT_TRUE(fresh->GetBool("slot", "second", false));
}

// Changes made in a batch are read back at once, are not on storage before
// its end (a stop then keeps none of them), and are written once per file at
// its end, the WriteFirst file first (though "Avocet" sorts before it); a
// value saved again unchanged writes nothing.
TEST_F(SaveStoreTest, ABatchIsReadAtOnceAndWrittenOncePerFileAtItsEnd) {
  SaveStore store(dir_);
  store.WriteFirst("Collection");
  std::vector<std::string> written;
  // Collects the name of each file written, in order, so both the number of writes and their order
  // can be checked.
  store.SetWriteObserver([&](std::string_view f) { written.emplace_back(f); });
  {
    // The batch lasts as long as this object: the changes are written when the block closes and it
    // is destroyed.
    SaveStore::Batch tap(store);
    store.Set("Avocet", "slots", std::vector<int>{1});
    store.Set("Avocet", "done", true);
    store.Set("Collection", "Stage", true);
    {
      SaveStore::Batch inner(store);
      store.Set("Avocet", "slots", std::vector<int>{2});
    }
    EXPECT_TRUE(written.empty()) << "an inner batch waits for the outer one";
    EXPECT_EQ(store.GetInts("Avocet", "slots", {}), std::vector<int>{2});
    EXPECT_TRUE(store.HasPending());
    // A second store on the same directory sees storage alone, while the first one already answers
    // with the pending values.
    auto now = Fresh();
    EXPECT_FALSE(now->Has("Avocet", "done")) << "a stop before the end keeps none of the batch";
    EXPECT_FALSE(now->Has("Collection", "Stage"));
  }
  // Four calls to Set gave two writes. Avocet was changed first and three times, but it is written
  // once, with the last list, and after Collection.
  EXPECT_EQ(written, (std::vector<std::string>{"Collection", "Avocet"}));
  EXPECT_FALSE(store.HasPending());
  auto after = Fresh();
  EXPECT_EQ(after->GetInts("Avocet", "slots", {}), std::vector<int>{2});
  EXPECT_TRUE(after->GetBool("Avocet", "done", false));
  store.Set("Avocet", "done", true);
  EXPECT_EQ(written.size(), 2u) << "the same value again is no write";
}

TEST_F(SaveStoreTest, ObserverSeesEachSaveAfterItIsOnStorage) {
  SaveStore store(dir_);
  std::vector<std::string> seen;
  // Runs inside Set, so opening another store here reads the files as they are at the moment of
  // the notice.
  store.SetWriteObserver([&](std::string_view file) {
    seen.emplace_back(file);
    // What a restart would read at this moment.
    SaveStore other(dir_);
    // The list grows by one with each save, so its length has to equal the number of notices. On
    // the third, for "a" again, a notice sent before the write would find the old list of length 1
    // and not 3.
    EXPECT_EQ(other.GetInts(file, "n", {}).size(), seen.size());
  });
  std::vector<int> n;
  for (const char* file : {"a", "b", "a"}) {
    n.push_back(1);
    store.Set(file, "n", n);
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"a", "b", "a"}));
}

}  // namespace
