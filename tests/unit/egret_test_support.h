// The real Egret scene (assets/scenes/egret.yaml) driven from GoogleTest: a
// session on its own data directory with the game view entered past the
// opening, and a few looks of its own (stage_session.h has the rest).
#pragma once

#include <string>

#include "game/core/save_store_manager.h"
#include "stage_session.h"

namespace egret {

using stage_test::kCommonUI;
using stage_test::kDialog;
using stage_test::kRooms;
using stage_test::Slot;

inline const std::string kClearDialog = "/GameView/Game/Dialogs/ClearDialog";

using game::Flag;
using game::Item;
using game::ItemStatus;
using game::LogicStatus;

inline bool ClearedInCollection() { return game::SaveStoreManager::Load<bool>("Egret", game::COLLECTION_FILE, false); }

struct Session : stage_test::StageSession {
  // opening: let the opening play on entry (a new game); otherwise it has
  // been seen already (LogicFlag001 saved before Start).
  explicit Session(bool opening = false) : StageSession("scenes/egret.yaml", {}, false) {
    if (!opening) clear({1});
    tap("/TitleView/Title/StartButton");
  }

  bool played(const std::string& name) { return plays(name) > 0; }
  // Selects item `number` and taps the hot spot `node` of `room` with it.
  void useOn(int number, const std::string& room, const std::string& node) {
    select(number);
    tapIn(room, node);
  }
};

}  // namespace egret
