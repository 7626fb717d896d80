// What a stage save file must hold, and how a damaged one is mended.
//
// A file with the "is_data_created" marker must hold the three lists whole:
// 6 slots, each empty or an item, no item in two slots; 100 item states of
// None, Belonging or Used; 200 flag cells (a state, or a plate's item
// number). Anything else is damage: the store then reads the backup. What no
// copy holds whole is mended on load, and every mend is logged.
#pragma once

#include <string>
#include <vector>

#include "engine/save_store.h"
#include "game/core/enums.h"

namespace game {

// The keys of a stage save file (DataManager's SAVE_KEY_* constants).
inline constexpr const char* STAGE_KEY_DATA_CREATED = "is_data_created";
inline constexpr const char* STAGE_KEY_ITEM_BELONGING = "item_belonging";
inline constexpr const char* STAGE_KEY_ITEM_STATUS = "item_status";
inline constexpr const char* STAGE_KEY_FLAG_STATUS = "flag_status";

// Why the content of a stage save file is damaged, or "" when it is good.
// A file without the marker has nothing to check yet.
std::string StageSaveProblem(const eng::SaveValues& values);

struct StageLists {
  std::vector<ItemTypes> belonging;
  std::vector<ItemStatus> itemStatus;
  std::vector<LogicStatus> flagStatus;
};

// Brings lists read from a damaged file to whole lists the game can play
// on: lengths padded or cut, values no item or state has cleared, a second
// slot of the same item emptied, a held item's state made Belonging.
// Returns one line per mend; empty when the lists were whole.
std::vector<std::string> MendStageLists(StageLists& lists);

}  // namespace game
