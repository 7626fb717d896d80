// The real Lark scene (assets/scenes/lark.yaml) driven from GoogleTest: a
// session on its own data directory, the game view entered (stage_session.h
// has the helpers to lay out a saved state and look at rooms).
#pragma once

#include <filesystem>

#include "stage_session.h"

namespace lark {

using stage_test::kCommonUI;
using stage_test::kDialog;
using stage_test::kRooms;
using stage_test::Slot;

using game::Flag;
using game::Item;
using game::ItemStatus;
using game::ItemTypes;
using game::LogicFlags;
using game::LogicStatus;

struct Session : stage_test::StageSession {
  // dataDir empty: a fresh one. enter: into the game view as a player
  // would (Start on a new save, Continue on a started one).
  explicit Session(const std::filesystem::path& dataDir = {}, bool enter = true)
      : StageSession("scenes/lark.yaml", dataDir) {
    if (enter) enterGame();
  }
};

}  // namespace lark
