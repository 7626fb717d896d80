// The real Finch scene (assets/scenes/finch.yaml) driven from GoogleTest (see
// stage_session.h). The stage starts in the Fortune Finch's booth, whose
// opening plays until the opening's flag is set.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>

#include "stage_session.h"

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

inline std::initializer_list<int> OpeningFlag(bool seen) {
  static const std::initializer_list<int> kSeen{1};
  return seen ? kSeen : std::initializer_list<int>{};
}

// openingSeen: the opening's flag is saved before the game view opens, so a
// test may move between rooms at once (moving away from an animation that
// is still playing would leave the game UI hidden, as the engine does).
struct Session : stage_test::StageSession {
  explicit Session(const std::filesystem::path& dataDir = {}, bool enter = true, bool openingSeen = true)
      : StageSession("scenes/finch.yaml", OpeningFlag(openingSeen), enter, dataDir) {}

  void play(const std::string& lines) { EXPECT_EQ(driver.Script(lines), "") << lines; }
  bool played(const std::string& name) { return plays(name) > 0; }
};

}  // namespace finch
