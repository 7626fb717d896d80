// Scene data that the room library, the puzzles and the stage's state store
// reject at load, each with a message naming the node.
#include <gtest/gtest.h>

#include <string>

#include "engine/log.h"
#include "engine/scene_loader.h"
#include "engine/scene_value.h"
#include "game_test_support.h"

namespace {

// One row is one scene: the components put on the node and the outcome expected from loading it.
// The pointers refer to string literals, so rows need no cleanup.
struct LoadCase {
  const char* name;
  // Written as a one-line YAML list, because the test pastes it straight after "components: ".
  // Paths such as ./Dial1 point at the children that the test adds below the node.
  const char* components;  // of the node /Room, which has children Dial1, Dial2, Panel
  const char* message;     // empty: the scene loads
};

// Several rejected scenes have a close neighbour that loads, which shows that the check is no
// stricter than needed: an overlay on ./Panel with a flag passes, one on its own node does not.
// Each rejected row should break a single rule. In OrderWithInputsShorterThanLamps the one input
// is enough for the one answer, so only the two circleImages can make it too short.
const LoadCase kCases[] = {
    {"EndlessAnimationWithoutFrames", "[{type: AnimeRoomManager, animeList: []}]",
     "/Room: AnimeRoomManager: animeList needs at least one frame"},
    {"EndlessAnimationWithFramesNotGiven", "[{type: AnimeRoomManager}]",
     "/Room: AnimeRoomManager: animeList needs at least one frame"},
    {"EndlessAnimationWithAFrame", "[{type: AnimeRoomManager, animeList: [{Duration: 0.2}]}]", ""},
    {"SortWithMoreAnswersThanPlates",
     "[{type: SortRoomManager, answers: [Item002, Item003, Item004], sortParams: [{SortLogicFlag: LogicFlag030}, "
     "{SortLogicFlag: LogicFlag031}]}]",
     "/Room: SortRoomManager: answers has 3 entries but there are only 2 plates"},
    {"SortPrizeWithMoreAnswersThanPlates",
     "[{type: GetAfterSortRoomManager, answers: [Item002, Item003], sortParams: [{SortLogicFlag: LogicFlag030}]}]",
     "/Room: GetAfterSortRoomManager: answers has 2 entries but there are only 1 plates"},
    {"SortWithOneAnswerPerPlate",
     "[{type: MoveAfterSortRoomManager, answers: [Item002], sortParams: [{SortLogicFlag: LogicFlag030}]}]", ""},
    {"OrderWithoutInputUI", "[{type: MoveAfterOrderLogicRoomManager, answers: [OrderButton1], inputs: [None]}]",
     "/Room: MoveAfterOrderLogicRoomManager: inputUI is required"},
    {"OrderWithInputsShorterThanAnswers",
     "[{type: MoveAfterOrderLogicRoomManager, inputUI: ./Panel, answers: [OrderButton1, OrderButton2], inputs: [None]}]",
     "/Room: MoveAfterOrderLogicRoomManager: inputs has 1 entries"},
    {"OrderWithInputsShorterThanLamps",
     "[{type: MoveAfterOrderLogicRoomManager, inputUI: ./Panel, circleImages: [./Dial1, ./Dial2], answers: [OrderButton1], "
     "inputs: [None]}]",
     "/Room: MoveAfterOrderLogicRoomManager: inputs has 1 entries"},
    {"CheckWithAnAnswerMissing", "[{type: LogicCheckBaseButton, buttons: [./Dial1, ./Dial2], answers: [0]}]",
     "/Room: LogicCheckBaseButton: answers has 1 entries for 2 dials"},
    {"CheckWithoutDials", "[{type: LogicCheckBaseButton, needClearLogics: [LogicFlag001]}]", ""},
    {"ContainerWithoutOpenButton", "[{type: GetAfterOpenRoomManager}]",
     "/Room: GetAfterOpenRoomManager: openButton is required"},
    {"TalkWithoutBalloon", "[{type: UseAfterTalkManager, talkButton: ./Panel, useParam: {UseButton: ./Panel}}]",
     "/Room: UseAfterTalkManager: balloon is required"},
    {"OverlayWithoutTarget", "[{type: StateOverlay, usedItem: Item001}]", "/Room: StateOverlay: target is required"},
    {"OverlayWithoutState", "[{type: StateOverlay, target: ./Panel}]",
     "/Room: StateOverlay: usedItem or clearFlag is required"},
    {"OverlayOfItsOwnNode", "[{type: StateOverlay, target: ., clearFlag: LogicFlag001}]",
     "/Room: StateOverlay: target must be another node"},
    {"OverlayOfAFlag", "[{type: StateOverlay, target: ./Panel, clearFlag: LogicFlag001}]", ""},
    // A stage that could never save.
    {"StoreWithoutStageSettings", "[{type: DataManager}]",
     "/Room: DataManager: the scene has no node tagged \"Original\" with stage settings"},
    {"SaveFileThatIsNoPlainName", "[{type: FixedHintOriginalManager, saveDataDir: ../stage}]",
     "/Room: FixedHintOriginalManager: saveDataDir \"../stage\" is not a plain file name (it contains a path separator)"},
    {"NoSaveFileName", "[{type: FixedHintOriginalManager}]",
     "/Room: FixedHintOriginalManager: saveDataDir \"\" is not a plain file name (it is empty)"},
    {"PlainSaveFileName", "[{type: FixedHintOriginalManager, saveDataDir: stage}]", ""},
};

class LibraryValidation : public ::testing::TestWithParam<LoadCase> {};

// Wraps the row's components in a small scene, builds it and compares the text of the SceneError,
// if one was thrown, with the row's message.
TEST_P(LibraryValidation, LoadChecksTheSceneData) {
  const LoadCase& c = GetParam();
  eng::Log::SetQuiet(true);
  // The children are the same in every case and must load without an error themselves, or the rows
  // with an empty message would fail. Room sits at the top level, which is why the expected
  // messages begin with /Room.
  const std::string text = std::string("nodes:\n  - name: Room\n    components: ") + c.components +
                           "\n    children:\n"
                           "      - {name: Dial1, components: [{type: Image}, {type: ColorLogicButton, colors: [\"#FFFFFF\"]}]}\n"
                           "      - {name: Dial2, components: [{type: Image}, {type: ColorLogicButton, colors: [\"#FFFFFF\"]}]}\n"
                           "      - {name: Panel, components: [{type: Image}, {type: EventButton}]}\n";
  eng::SceneLoader loader(teststage::Root());
  // Stays empty when nothing is thrown, so a row that expects a message also fails if the scene
  // loads.
  std::string error;
  try {
    // Parsing is inside the try too, so a SceneError from either step ends up in the comparison
    // below.
    loader.Build(eng::SceneValue::Parse(text, "scenes/case.yaml"), "scenes/case.yaml");
  } catch (const eng::SceneError& e) {
    error = e.what();
  }
  // The empty message needs its own branch: searching for an empty string succeeds in every text,
  // so the find below would pass whatever error came. Other messages may be just a part of the
  // full text, as with "inputs has 1 entries".
  if (*c.message == '\0')
    EXPECT_EQ(error, "");
  else
    EXPECT_NE(error.find(c.message), std::string::npos) << "message was: " << error;
}

// The row's name becomes part of the test's name, so it must be unique in the table and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table, LibraryValidation, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
