// The real Lark scene (assets/scenes/lark.yaml) driven from GoogleTest (see
// stage_test_support.h).
#pragma once

#include <filesystem>

#include "stage_test_support.h"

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

struct Session : stage_test::Session {
  explicit Session(const std::filesystem::path& dataDir = {}, bool enter = true)
      : stage_test::Session("scenes/lark.yaml", dataDir, enter) {}
};

}  // namespace lark
