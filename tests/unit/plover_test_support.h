// The real Plover scene (assets/scenes/plover.yaml) driven from GoogleTest:
// a session on its own data directory with the game view entered past the
// opening, and a few looks of its own (stage_session.h has the rest).
#pragma once

#include <string>
#include <vector>

#include "game/stages/plover/plover_original_manager.h"
#include "stage_session.h"

namespace plover {

using stage_test::kDialog;
using stage_test::kRooms;
using stage_test::Slot;

using game::Flag;
using game::Item;
using game::ItemStatus;
using game::LogicStatus;

struct Session : stage_test::StageSession {
  // opening: let the opening play on entry (a new game); otherwise it has
  // been seen already (LogicFlag001 saved before Start).
  explicit Session(bool opening = false) : StageSession("scenes/plover.yaml", {}, false) {
    if (!opening) clear({1});
    tap("/TitleView/Title/StartButton");
  }

  game::PloverOriginalManager* original() { return driver.Get<game::PloverOriginalManager>("/Stage"); }

  // The pictures the room shows from now on, one per change, for `seconds`
  // of play.
  std::vector<std::string> framesOf(const std::string& room, float seconds) {
    std::vector<std::string> seen{roomSprite(room)};
    for (float t = 0; t < seconds; t += 1.0f / 60) {
      driver.Frames(1);
      if (roomSprite(room) != seen.back()) seen.push_back(roomSprite(room));
    }
    return seen;
  }
};

}  // namespace plover
