/*
 * Maps step numbers to kind, index and name, and saved status lists to step numbers, all through
 * the base constants in the header.
 */
#include "tools/escape_check/steps.h"

#include "tools/escape_check/scene_walk.h"

namespace escape_check {

// Tests the highest base first, because a lower test would also accept larger numbers: 213 passes
// the Used test too, but is Flag.
StepKind KindOf(int step) {
  if (step >= kStepGoal) return StepKind::Goal;
  if (step >= kStepFlag) return StepKind::Flag;
  if (step >= kStepUsed) return StepKind::Used;
  return StepKind::Got;
}

int IndexOf(int step) {
  switch (KindOf(step)) {
    case StepKind::Got: return step - kStepGot;
    case StepKind::Used: return step - kStepUsed;
    case StepKind::Flag: return step - kStepFlag;
    case StepKind::Goal: break;
  }
  return -1;
}

std::string StepName(int step) {
  switch (KindOf(step)) {
    case StepKind::Got: return "got " + ItemName(IndexOf(step));
    case StepKind::Used: return "used " + ItemName(IndexOf(step));
    case StepKind::Flag: return FlagName(IndexOf(step));
    case StepKind::Goal: break;
  }
  return "the clear";
}

// Goes kind by kind, so the result comes out sorted. Status 2 at index 6 gives both 6 and 106. The
// caps keep an index from running into the next kind's numbers.
std::vector<int> StepsDone(const std::vector<int>& itemStatus, const std::vector<int>& flagStatus) {
  std::vector<int> done;
  for (std::size_t i = 0; i < itemStatus.size() && i < 100; ++i)
    if (itemStatus[i] == 1 || itemStatus[i] == 2) done.push_back(kStepGot + static_cast<int>(i));
  for (std::size_t i = 0; i < itemStatus.size() && i < 100; ++i)
    if (itemStatus[i] == 2) done.push_back(kStepUsed + static_cast<int>(i));
  for (std::size_t i = 0; i < flagStatus.size() && i < 200; ++i)
    if (flagStatus[i] == 1) done.push_back(kStepFlag + static_cast<int>(i));
  return done;
}

}  // namespace escape_check
