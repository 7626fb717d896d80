// The soak: random taps on whatever can be tapped, for a span of game time,
// restarting the process state now and then, with the inventory and input
// invariants checked after every tap.
#pragma once

#include <filesystem>

#include "tools/escape_check/check.h"
#include "tools/escape_check/report.h"

namespace escape_check {

MonkeyReport RunMonkey(const Options& options, const std::filesystem::path& dataDir);

}  // namespace escape_check
