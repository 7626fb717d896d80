// A stage's hint selector written as a table of steps in the order a player
// makes progress: the first step whose test fails gives its result (a hint
// id and, for most steps, its answer id).
#pragma once

#include <utility>
#include <vector>

namespace game {

class DataManager;

struct HintStep {
  enum class Test { Got, Used, Clear, UsedAll };
  Test test;
  std::vector<int> numbers;  // item or flag numbers (Item007 -> 7); UsedAll: every one used
  std::vector<int> result;

  static HintStep Got(int item, std::vector<int> result) { return {Test::Got, {item}, std::move(result)}; }
  static HintStep Used(int item, std::vector<int> result) { return {Test::Used, {item}, std::move(result)}; }
  static HintStep Clear(int flag, std::vector<int> result) { return {Test::Clear, {flag}, std::move(result)}; }
  static HintStep UsedAll(std::vector<int> items, std::vector<int> result) {
    return {Test::UsedAll, std::move(items), std::move(result)};
  }

  // Got is DataManager.GotItem (held or used), used UsedItem, clear IsClearFlag.
  bool Passed(const DataManager& data) const;
};

// The result of the first step not passed, or allDone when every one is.
std::vector<int> FirstHint(const std::vector<HintStep>& steps, const std::vector<int>& allDone);
// Every result the table can give, allDone last.
std::vector<std::vector<int>> HintResultsOf(const std::vector<HintStep>& steps, const std::vector<int>& allDone);

}  // namespace game
