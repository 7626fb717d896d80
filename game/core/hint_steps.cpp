#include "game/core/hint_steps.h"

namespace game {

bool HintStep::Passed(const DataManager& data) const {
  switch (test) {
    case Test::Got:
      return data.GotItem(Item(number));
    case Test::Used:
      return data.UsedItem(Item(number));
    case Test::Clear:
      return data.IsClearFlag(Flag(number));
  }
  return false;
}

std::vector<int> SelectHint(const DataManager& data, const std::vector<HintStep>& steps,
                            const std::vector<int>& whenAllPassed) {
  for (const HintStep& step : steps)
    if (!step.Passed(data)) return step.result;
  return whenAllPassed;
}

std::vector<int> HintIds(const std::vector<HintStep>& steps, const std::vector<int>& whenAllPassed) {
  std::vector<int> ids;
  for (const HintStep& step : steps) ids.insert(ids.end(), step.result.begin(), step.result.end());
  ids.insert(ids.end(), whenAllPassed.begin(), whenAllPassed.end());
  return ids;
}

}  // namespace game
