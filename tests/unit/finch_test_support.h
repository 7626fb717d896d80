// The real Finch scene (assets/scenes/finch.yaml) driven from GoogleTest (see
// stage_test_support.h). The stage starts in the Fortune Finch's booth, whose
// opening plays until the opening's flag is set.
#pragma once

#include <filesystem>

#include "stage_test_support.h"

namespace finch {

using game::Flag;
using game::Item;
using game::ItemStatus;
using game::ItemTypes;
using game::LogicFlags;
using game::LogicStatus;
using stage_test::kCommonUI;
using stage_test::kDialog;
using stage_test::kRooms;
using stage_test::Slot;

// openingSeen: a new game starts with the opening's flag already set, so a
// test may move between rooms at once (moving away from an animation that
// is still playing would leave the game UI hidden, as the engine does).
struct Session : stage_test::Session {
  explicit Session(const std::filesystem::path& dataDir = {}, bool enter = true, bool openingSeen = true)
      : stage_test::Session("scenes/finch.yaml", dataDir, false) {
    if (openingSeen && !data().LoadGameStarted()) data().SaveFlagStatus(Flag(1), LogicStatus::Clear);
    if (enter) tap(data().LoadGameStarted() ? "/TitleView/Title/ContinueButton" : "/TitleView/Title/StartButton");
  }
};

}  // namespace finch
