// The stages of this build, found from the build list (assets/build.yaml):
// every scene whose node tagged "Original" carries stage settings. What a
// stage-select card shows comes from there: its name is text
// STAGE_NAME_TEXT_ID of the stage's own tables, its picture is
// "<scene file name>/card" when that sprite exists, and its cleared mark is
// kept under the stage's GameTitle.
#pragma once

#include <string>
#include <vector>

namespace game {

inline constexpr int STAGE_NAME_TEXT_ID = 200;

struct StageEntry {
  int buildIndex = -1;
  std::string scene;        // "scenes/lark.yaml"
  std::string saveDataDir;  // the stage settings, as its scene sets them
  std::string languageDir;
  std::string gameTitle;
  std::string cardPicture;  // "lark/card", or empty without one
};

// In build order. A scene that cannot be read is logged and left out.
std::vector<StageEntry> FindStages();

// The stage's name in a language (its table, else its English table), or
// its GameTitle when neither has one.
std::string StageName(const StageEntry& stage, const std::string& language);

}  // namespace game
