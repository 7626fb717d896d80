// The steps of a stage's progress, as the puzzle chart and the reports name
// them: an item got, an item used, a flag cleared, and the goal. A step is a
// small integer, so a set of steps is a sorted vector.
#pragma once

#include <string>
#include <vector>

namespace escape_check {

constexpr int kStepGot = 0;     // + item number (Item001 = 0)
constexpr int kStepUsed = 100;  // + item number
constexpr int kStepFlag = 200;  // + flag number (LogicFlag001 = 0)
constexpr int kStepGoal = 400;
constexpr int kStepCount = 401;

enum class StepKind { Got, Used, Flag, Goal };

StepKind KindOf(int step);
int IndexOf(int step);  // the item or flag number
// "got Item007", "used Item007", "LogicFlag013", "the clear".
std::string StepName(int step);

// The steps done in saved lists: an item got or used, a flag Clear. (Sort
// plates keep item numbers in their flags: those are not steps.)
std::vector<int> StepsDone(const std::vector<int>& itemStatus, const std::vector<int>& flagStatus);

}  // namespace escape_check
