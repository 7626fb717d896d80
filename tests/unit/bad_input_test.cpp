// Bad input of every kind the engine reads: scene files, save files, file
// names and play-script lines. One table; each case checks the message.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include "engine/app.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/save_store.h"
#include "engine/scene_loader.h"
#include "engine/scene_manager.h"
#include "engine/test_driver.h"
#include "engine/ui.h"
#include "test_components.h"

namespace {

// Feeds broken scenes, save files, play scripts and options to the engine and matches part of each
// resulting message. TempRoot builds a small asset tree in a folder of its own and deletes it when
// the test ends. Scene tests write their YAML there and load it through a TestDriver, where a
// fault arrives as a SceneError. Script lines return their complaint as text, while the play cases
// go through eng::RunApp and are judged by exit code and standard error. A few tests load valid
// input as well, so that the checks are seen not to refuse too much.
struct TempRoot {
  std::filesystem::path dir;
  // The folders come before the files because write() opens a stream, and a stream does not create
  // missing directories.
  TempRoot() {
    std::string t = (std::filesystem::temp_directory_path() / "escape-bad-XXXXXX").string();
    // mkdtemp replaces the XXXXXX inside the buffer it is given and creates that directory, so t
    // must be a writable string. The unique name keeps tests that run at the same time out of each
    // other's files.
    dir = mkdtemp(t.data());
    std::filesystem::create_directories(dir / "scenes");
    std::filesystem::create_directories(dir / "prefabs");
    std::filesystem::create_directories(dir / "sprites");
    write("sprites/dot.svg", "<svg xmlns='http://www.w3.org/2000/svg' width='4' height='4'/>");
    // Scenes that include this prefab reach its Recorder by the override path Inner, relative to
    // the prefab's own top node.
    write("prefabs/box.yaml", "node:\n  name: Box\n  children:\n    - name: Inner\n      components: [{type: Recorder}]\n");
    write("build.yaml", "scenes: [scenes/s.yaml]\n");
  }
  // Tests declare their TempRoot before the driver or store that uses it. Locals are destroyed in
  // reverse order, so the folder goes last.
  ~TempRoot() { std::filesystem::remove_all(dir); }
  // Replaces a file that already exists, which lets a test rewrite its scene and load it again.
  // Binary mode keeps line ends as given, and the expected line and column numbers count on that.
  void write(const std::string& rel, const std::string& text) const {
    // The stream is a temporary, so the file is flushed and closed by the end of this statement
    // and can be read straight after.
    std::ofstream(dir / rel, std::ios::binary) << text;
  }
};

// A scalar inside 200 lists inside the `nodes:` mapping: one level past the
// limit, and the scalar's event holds its text.
const std::string kDeepNesting = "nodes: " + std::string(200, '[') + "x" + std::string(200, ']') + "\n";

// The pointers own nothing: they refer to string literals or to kDeepNesting, which all outlive
// the tests.
struct SceneCase {
  const char* name;
  const char* yaml;
  const char* message;  // a part of the expected error
};

// Positions in the messages are line:column, both counted from 1. For the deep nesting row,
// "nodes: " fills columns 1 to 7 and the 200 brackets columns 8 to 207, so the x stands at 1:208.
// That row also needs kDeepNesting to be defined above this table, because objects in one file are
// initialised in order.
const SceneCase kSceneCases[] = {
    {"malformed YAML", "nodes:\n  - name: A\n   components: [", "scenes/s.yaml:3:"},
    {"malformed YAML says so", "nodes: [ {name: A", "malformed YAML"},
    {"unknown type", "nodes:\n  - name: A\n    components:\n      - type: Nope\n",
     "scenes/s.yaml:4:15: /A: unknown component type 'Nope'"},
    {"unknown field", "nodes:\n  - name: A\n    components:\n      - {type: Recorder, lable: x}\n",
     "/A: Recorder.lable: unknown field 'lable' of Recorder"},
    {"wrong kind of value", "nodes:\n  - name: A\n    components:\n      - {type: Recorder, value: [1]}\n",
     "scenes/s.yaml:4:33: /A: Recorder.value: expected an integer, got a list"},
    {"number beyond a float", "nodes:\n  - name: A\n    position: [1e300, 0]\n",
     "scenes/s.yaml:3:16: /A: position: expected a number, got '1e300'"},
    {"wrong scalar", "nodes:\n  - name: A\n    components:\n      - {type: Image, color: blue}\n",
     "Image.color: expected a colour"},
    {"dangling node reference",
     "nodes:\n  - name: A\n    components:\n      - {type: Button, onClick: [{target: /A/Missing, call: Recorder.Poke}]}\n",
     "reference '/A/Missing' does not resolve to a node"},
    {"click on unknown operation", "nodes:\n  - name: A\n    components:\n      - {type: Button, onClick: [Recorder.Pock]}\n",
     "Recorder has no click operation 'Pock' (has: Poke)"},
    {"click target lacks the component", "nodes:\n  - name: A\n    components:\n      - {type: Button, onClick: [Recorder.Poke]}\n",
     "node /A has no Recorder component"},
    {"missing sprite", "nodes:\n  - name: A\n    components:\n      - {type: Image, sprite: nowhere/pic}\n",
     "sprite 'nowhere/pic' not found"},
    {"duplicate sibling", "nodes:\n  - name: A\n    children:\n      - {name: B}\n      - {name: B}\n",
     "scenes/s.yaml:5:16: /A: duplicate child name 'B'"},
    {"unknown node key", "nodes:\n  - name: A\n    visible: true\n", "unknown node key 'visible'"},
    {"include of a missing prefab", "nodes:\n  - include: prefabs/none.yaml\n", "cannot include 'prefabs/none.yaml'"},
    {"unsafe include path", "nodes:\n  - include: ../../etc/passwd\n", "unsafe prefab path '../../etc/passwd'"},
    {"override outside the prefab", "nodes:\n  - include: prefabs/box.yaml\n    set:\n      - {path: Nope, active: false}\n",
     "override path 'Nope' is not in the prefab"},
    {"abstract type", "nodes:\n  - name: A\n    components: [{type: Component}]\n", "component type 'Component' is abstract"},
    {"node without a name", "nodes:\n  - tag: x\n", "a node needs a `name:`"},
    {"enum member", "nodes:\n  - name: A\n    components: [{type: Text, alignment: Centre}]\n",
     "unknown TextAlign member 'Centre'"},
    // The parser's event was leaked here (the sanitizer pass sees it).
    {"nesting too deep", kDeepNesting.c_str(), "scenes/s.yaml:1:208: nesting too deep"},
    {"a second document", "nodes: []\n---\nnodes: [{name: Lost}]\n", "scenes/s.yaml:2:1: a second YAML document"},
};

class SceneErrors : public ::testing::TestWithParam<SceneCase> {};

// Runs once for each row. Only a SceneError is caught here; an exception of another type leaves
// the body, and the test framework reports it as a failure.
TEST_P(SceneErrors, LoadFailsWithAClearMessage) {
  eng::Log::SetQuiet(true);
  TempRoot root;
  // Each row is written under the same name, which is why the expected positions all begin with
  // scenes/s.yaml.
  root.write("scenes/s.yaml", GetParam().yaml);
  eng::TestDriver driver(root.dir);
  try {
    driver.Load("scenes/s.yaml");
    // Reached only if the load went through, which for these rows is itself the failure.
    FAIL() << "no error for " << GetParam().name;
  } catch (const eng::SceneError& e) {
    EXPECT_NE(std::string(e.what()).find(GetParam().message), std::string::npos)
        << "message was: " << e.what();
  }
}

// Test names may hold only letters, digits and underscores, so the other characters are replaced:
// "malformed YAML" becomes malformed_YAML. Two rows must still differ after that, since duplicate
// names are rejected.
INSTANTIATE_TEST_SUITE_P(Table, SceneErrors, ::testing::ValuesIn(kSceneCases), [](const auto& info) {
  std::string n = info.param.name;
  // The cast matters because isalnum is undefined for negative values, which a plain char can
  // hold.
  for (char& c : n)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return n;
});

// This suite needs a name other than SceneErrors: that one is a parameterised fixture, and plain
// TEST cases cannot share its suite.
TEST(SceneErrors2, ValidReferencesAndOverridesLoad) {
  eng::Log::SetQuiet(true);
  TempRoot root;
  // The prefab, its override and the first click handler are all valid here; the call to Image.X
  // is what must make the load fail.
  root.write("scenes/s.yaml",
             "nodes:\n"
             "  - include: prefabs/box.yaml\n"
             "    name: First\n"
             "    set:\n"
             "      - {path: Inner, components: {Recorder: {label: changed}}}\n"
             "  - name: B\n"
             "    components:\n"
             "      - {type: Image, sprite: dot}\n"
             "      - {type: Button, onClick: [{target: /First/Inner, call: Recorder.Poke}, {target: '', call: Image.X}]}\n");
  eng::TestDriver driver(root.dir);
  // An unknown operation on an existing type is still an error.
  EXPECT_THROW(driver.Load("scenes/s.yaml"), eng::SceneError);
  // The same scene without the Image.X handler. It is loaded by the same driver, so a failed load
  // must not spoil the next one.
  root.write("scenes/s.yaml",
             "nodes:\n"
             "  - include: prefabs/box.yaml\n"
             "    name: First\n"
             "    set:\n"
             "      - {path: Inner, components: {Recorder: {label: changed}}}\n"
             "  - name: B\n"
             "    components:\n"
             "      - {type: Image, sprite: dot}\n"
             "      - {type: Button, onClick: [{target: /First/Inner, call: Recorder.Poke}]}\n");
  driver.Load("scenes/s.yaml");
  // The scene's `name: First` replaces the prefab's own name Box, so the path starts at /First.
  auto* rec = driver.Get<testing_components::Recorder>("/First/Inner");
  ASSERT_NE(rec, nullptr);
  EXPECT_EQ(rec->label, "changed");
}

// One prefab twice as siblings and once inside another prefab: three whole
// copies, each of whose references inside it (~/...) point into itself.
TEST(SceneErrors2, PrefabIncludedTwiceAndInsideAnotherGivesWholeCopies) {
  eng::Log::SetQuiet(true);
  TempRoot root;
  // The button's target starts at ~, the top of its own copy. An absolute path could name only one
  // of the three lamps.
  root.write("prefabs/lamp.yaml",
             "node:\n  name: Lamp\n  children:\n"
             "    - {name: Bulb, components: [{type: Recorder, label: bulb}]}\n"
             "    - name: Switch\n"
             "      components: [{type: Button, onClick: [{target: ~/Bulb, call: Recorder.Poke}]}]\n");
  // The lamp is included without a new name, so it stays Lamp and the scene finds it at
  // /Room/Lamp.
  root.write("prefabs/room.yaml", "node:\n  name: Room\n  children:\n    - include: prefabs/lamp.yaml\n");
  // Each copy gets a label of its own, so a click that reached the wrong bulb would show. The last
  // override goes through two prefabs: Lamp/Bulb starts at the room and ends inside the lamp
  // nested in it.
  root.write("scenes/s.yaml",
             "nodes:\n"
             "  - {include: prefabs/lamp.yaml, name: Left, set: [{path: Bulb, components: {Recorder: {label: left}}}]}\n"
             "  - {include: prefabs/lamp.yaml, name: Right, set: [{path: Bulb, components: {Recorder: {label: right}}}]}\n"
             "  - include: prefabs/room.yaml\n"
             "    set: [{path: Lamp/Bulb, components: {Recorder: {label: room}}}]\n");
  eng::TestDriver driver(root.dir);
  driver.Load("scenes/s.yaml");
  for (const char* lamp : {"/Left", "/Right", "/Room/Lamp"}) {
    SCOPED_TRACE(lamp);
    auto* button = driver.Get<eng::Button>(std::string(lamp) + "/Switch");
    auto* bulb = driver.Get<testing_components::Recorder>(std::string(lamp) + "/Bulb");
    ASSERT_TRUE(button && bulb);
    // The journal is shared by all Recorders, so entries from the previous lamp must go before
    // this click is judged.
    testing_components::Journal().clear();
    button->Click();
    // Comparing the whole journal also rules out a second bulb being poked: for /Left it must be
    // exactly {"left.Poke"}.
    EXPECT_EQ(testing_components::Journal(), std::vector<std::string>{bulb->label + ".Poke"});
  }
}

// Quoted, "null" and "~" are the strings, not YAML's null.
TEST(SceneErrors2, QuotedNullStaysTheString) {
  eng::Log::SetQuiet(true);
  TempRoot root;
  root.write("scenes/s.yaml",
             "nodes:\n"
             "  - {name: A, components: [{type: Recorder, label: \"null\"}]}\n"
             "  - {name: B, components: [{type: Recorder, label: '~'}]}\n");
  eng::TestDriver driver(root.dir);
  driver.Load("scenes/s.yaml");
  EXPECT_EQ(driver.Get<testing_components::Recorder>("/A")->label, "null");
  EXPECT_EQ(driver.Get<testing_components::Recorder>("/B")->label, "~");
}

// An error in a scene change during play does not reach the caller as an exception, unlike one
// from driver.Load. It turns into a quit request with exit code 1.
TEST(SceneErrors2, LoadErrorDuringPlayQuitsWithNonZeroExitAndKeepsOldScene) {
  eng::Log::SetQuiet(true);
  TempRoot root;
  root.write("scenes/s.yaml", "nodes:\n  - name: Good\n");
  root.write("scenes/bad.yaml", "nodes:\n  - name: A\n    components: [{type: Nope}]\n");
  eng::TestDriver driver(root.dir);
  driver.Load("scenes/s.yaml");
  // The change is requested from the scene manager, as a running game would do it, and its outcome
  // is checked after one frame.
  eng::Engine::Get().Scenes().LoadFile("scenes/bad.yaml");
  driver.Frames(1);
  EXPECT_TRUE(eng::Engine::Get().QuitRequested());
  EXPECT_EQ(eng::Engine::Get().ExitCode(), 1);
  // The old scene's node is still found, so the failed load did not tear down what was there.
  EXPECT_NE(driver.Find("/Good"), nullptr);
}

// Save files and file names.
TEST(BadSaveInput, UnsafeNamesAreRefusedAndDamagedFilesReadAsLastGoodOrDefault) {
  eng::Log::SetQuiet(true);
  TempRoot root;
  eng::SaveStore store(root.dir / "data");
  // Names that hold a slash or a line break, climb to the parent folder or are empty must all be
  // refused by Set, before anything is stored under them.
  for (const char* bad : {"../x", "a/b", "..", "", "a\nb"}) {
    try {
      store.Set(bad, "k", true);
      FAIL() << "accepted " << bad;
    } catch (const eng::SaveStoreError& e) {
      EXPECT_NE(std::string(e.what()).find("name"), std::string::npos) << e.what();
    }
  }
  store.Set("stage", "flags", std::vector<int>{1, 2, 3});
  // The second write is what makes a backup worth reading: {4, 5, 6} goes to the main file, and
  // {1, 2, 3} remains as the last good copy.
  store.Set("stage", "flags", std::vector<int>{4, 5, 6});
  // Damage the main file: the last good copy is read, and that is logged.
  for (auto& f : std::filesystem::directory_iterator(root.dir / "data"))
    if (f.path().filename().string().find(".bak") == std::string::npos)
      std::ofstream(f.path(), std::ios::binary | std::ios::trunc) << "{\"flags\": [4, 5";
  // A new store has seen none of the Set calls, so its answers must come from the files on disk.
  eng::SaveStore fresh(root.dir / "data");
  // The main file now breaks off in the middle of its list and cannot be parsed, so the older {1,
  // 2, 3} from the .bak file is the right answer.
  EXPECT_EQ(fresh.GetInts("stage", "flags", {}), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(fresh.GetBool("stage", "flags", true), true);  // wrong type reads as the default
  // No save was ever written under this name, so the caller's default comes back.
  EXPECT_EQ(fresh.GetInts("nothing", "flags", {9}), (std::vector<int>{9}));
}

// Play-script lines that fail print FILE:LINE and why.
struct ScriptCase {
  // Each line is run as a whole script of its own, so the messages all say script:1.
  const char* line;
  const char* message;
};
// The rows depend on the fixture scene: /Root/A is visible and has neither Button nor Text, and
// /Root/Hidden exists but is hidden.
const ScriptCase kScriptCases[] = {
    {"tap /Root/Nope", "script:1: no node at /Root/Nope"},
    {"tap /Root/A", "script:1: cannot tap: /Root/A has no Button"},
    {"expect visible /Root/Hidden", "script:1: expected /Root/Hidden visible, but it is hidden"},
    {"expect hidden /Root/A", "script:1: expected /Root/A hidden, but it is visible"},
    {"wait soon", "script:1: 'soon' is not a number of seconds"},
    {"frobnicate", "script:1: unknown command 'frobnicate'"},
    {"expect log \"never said\"", "script:1: no log line containing \"never said\""},
    {"expect quit", "script:1: the game has not asked to quit"},
    {"load nowhere", "script:1: scene 'nowhere' is not in the build list"},
    {"expect text /Root/A \"x\"", "script:1: /Root/A has no Text"},
};

TEST(ScriptErrors, FailedLinesSayWhereAndWhy) {
  eng::Log::SetQuiet(true);
  eng::TestDriver driver(eng::SourceRoot() / "tests/fixtures/engine");
  driver.Load("scenes/hooks.yaml");
  // All rows share one driver and one loaded scene, so a line added here must not change what
  // later rows look for.
  for (auto& c : kScriptCases) {
    const std::string out = driver.Script(c.line);
    EXPECT_NE(out.find(c.message), std::string::npos) << c.line << " printed: " << out;
  }
  // Script returns an empty string when every line holds. Comments and blank lines are skipped
  // rather than reported as unknown commands.
  EXPECT_EQ(driver.Script("wait 0.1\n# a comment\n\nexpect visible /Root/A"), "");
}

// Play scripts and options that mean nothing: each stops with a non-zero exit
// and says why. The script plays headless on the engine's fixture.
struct PlayCase {
  const char* name;
  std::optional<std::string> script;  // its text; nullopt: the script path is a folder
  std::vector<std::pair<std::string, std::string>> settings;
  // Points the asset root at TempRoot's scenes folder, which holds no build.yaml, instead of at
  // the engine's fixture.
  bool assetsWithoutBuildList;
  // 1 when the script cannot be used or one of its lines fails, 2 when an option is wrong, 0 when
  // the script plays to its end.
  int exitCode;
  const char* message;  // a part of what standard error says
};

// The waits cover different ways to miss the range 0 to 3600: nan and inf are not finite, 4e7 is
// an ordinary number but far too large, and 0x10 is refused for its notation. 99999999999 is
// beyond a 32-bit int, whose largest value is 2147483647, and must be reported as an unknown scene
// rather than wrap round to a valid index.
const PlayCase kPlayCases[] = {
    {"script is a folder", std::nullopt, {}, false, 1, "cannot open script (it is a folder)"},
    {"empty script", "", {}, false, 1, "the script holds no commands"},
    {"script of comments", "# nothing\n\n", {}, false, 1, "the script holds no commands"},
    {"wait nan", "wait nan", {}, false, 1, "'nan' is not a number of seconds from 0 to 3600"},
    {"wait inf", "wait inf", {}, false, 1, "'inf' is not a number of seconds"},
    {"wait 1e300", "wait 1e300", {}, false, 1, "'1e300' is not a number of seconds"},
    {"wait 4e7", "wait 4e7", {}, false, 1, "'4e7' is not a number of seconds"},
    {"wait hex", "wait 0x10", {}, false, 1, "'0x10' is not a number of seconds"},
    {"set of an unknown key", "set ads.fial true", {}, false, 1, "unknown setting 'ads.fial' (known: ads.fill,"},
    {"set of a prefix alone", "set ads.delay. 1", {}, false, 1, "unknown setting 'ads.delay.'"},
    {"load past the int range", "load 99999999999", {}, false, 1, "scene '99999999999' is not in the build list"},
    {"--set of an unknown key", "wait 1", {{"ads.fial", "true"}}, false, 2, "--set: unknown setting 'ads.fial'"},
    {"--assets without build.yaml", "wait 1", {}, true, 2, "no build.yaml in "},
    // What does mean something still plays.
    {"a script that holds", "set ads.fail.rewarded true\nwait 0\nwait 3600\n", {{"ads.delay", "2"}}, false, 0, ""},
};

// The test framework finds this function by the type of its argument and prints the row's name;
// without it, a failing row would be shown as raw bytes.
void PrintTo(const PlayCase& c, std::ostream* os) { *os << c.name; }

class PlayErrors : public ::testing::TestWithParam<PlayCase> {};

TEST_P(PlayErrors, StopWithANonZeroExitAndSayWhy) {
  eng::Log::SetQuiet(true);
  const PlayCase& c = GetParam();
  TempRoot root;
  eng::AppOptions o;
  o.headless = true;
  // Saves go into the temporary folder, so each row starts without earlier progress and leaves
  // none behind.
  o.dataDir = root.dir / "data";
  o.assetRoot = c.assetsWithoutBuildList ? root.dir / "scenes" : eng::SourceRoot() / "tests/fixtures/engine";
  // A fixed language and seed keep the run from depending on the machine or on chance.
  o.language = "English";
  o.seed = 1;
  o.settings = c.settings;
  o.script = root.dir / "play.walk";
  // This asks whether the row has a script at all, not whether it has text: the "empty script" row
  // still writes an empty file. With nullopt a folder is created at the script's path, so the path
  // exists but cannot be read as a script.
  if (c.script)
    root.write("play.walk", *c.script);
  else
    std::filesystem::create_directories(o.script);
  ::testing::internal::CaptureStderr();
  const int code = eng::RunApp(o);
  // The capture ends before the checks, so that their own failure output is not swallowed with the
  // program's.
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(code, c.exitCode) << err;
  EXPECT_NE(err.find(c.message), std::string::npos) << "standard error was: " << err;
}

// The same replacement as for the scene table: "wait 1e300" becomes wait_1e300, and "--set of an
// unknown key" keeps two leading underscores that set it apart from "set of an unknown key".
INSTANTIATE_TEST_SUITE_P(Table, PlayErrors, ::testing::ValuesIn(kPlayCases), [](const auto& info) {
  std::string n = info.param.name;
  for (char& c : n)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return n;
});

}  // namespace
