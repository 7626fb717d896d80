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

std::vector<std::vector<int>> HintResults(const std::vector<HintStep>& steps, const std::vector<int>& whenAllPassed) {
  std::vector<std::vector<int>> results;
  for (const HintStep& step : steps) results.push_back(step.result);
  results.push_back(whenAllPassed);
  return results;
}

std::vector<int> HintIds(const std::vector<HintStep>& steps, const std::vector<int>& whenAllPassed) {
  std::vector<int> ids;
  for (const auto& result : HintResults(steps, whenAllPassed)) ids.insert(ids.end(), result.begin(), result.end());
  return ids;
}

}  // namespace game
