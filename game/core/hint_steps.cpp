/*
 * Chooses a stage's hint by asking the saved progress about each step of a table in turn; the
 * first step not passed ends the walk and supplies the result.
 */
#include "game/core/hint_steps.h"

#include <algorithm>

#include "game/core/data_manager.h"

namespace game {

bool HintStep::Passed(const DataManager& data) const {
  switch (test) {
    case Test::Got:
      // The table's numbers count from 1, and Item() takes one off. An empty list throws here,
      // while UsedAll passes on one.
      return data.GotItem(Item(numbers.at(0)));
    case Test::Used:
      return data.UsedItem(Item(numbers.at(0)));
    case Test::Clear:
      return data.IsClearFlag(Flag(numbers.at(0)));
    case Test::UsedAll:
      return std::all_of(numbers.begin(), numbers.end(), [&](int n) { return data.UsedItem(Item(n)); });
  }
  return false;
}

std::vector<int> FirstHint(const std::vector<HintStep>& steps, const std::vector<int>& allDone) {
  const DataManager& data = DataManager::Instance();
  for (const HintStep& step : steps)
    if (!step.Passed(data)) return step.result;
  return allDone;
}

std::vector<std::vector<int>> HintResultsOf(const std::vector<HintStep>& steps, const std::vector<int>& allDone) {
  std::vector<std::vector<int>> results;
  for (const HintStep& step : steps) results.push_back(step.result);
  results.push_back(allDone);
  return results;
}

}  // namespace game
