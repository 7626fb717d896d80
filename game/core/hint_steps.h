// A hint selector written as a table: the tests are made in order, and the
// first one that fails gives the hint id and, for most steps, its answer.
#pragma once

#include <vector>

#include "game/core/data_manager.h"

namespace game {

struct HintStep {
  enum class Test { Got, Used, Clear };
  Test test;
  int number;  // item or flag number: Item007 -> 7, LogicFlag014 -> 14
  std::vector<int> result;

  bool Passed(const DataManager& data) const;
};

// The result of the first step whose test fails; whenAllPassed when none does.
std::vector<int> SelectHint(const DataManager& data, const std::vector<HintStep>& steps,
                            const std::vector<int>& whenAllPassed);

// Every result the table can return, in order (the hint pages' layout checks).
std::vector<std::vector<int>> HintResults(const std::vector<HintStep>& steps, const std::vector<int>& whenAllPassed);

// Every id of those results, in order (the content checks).
std::vector<int> HintIds(const std::vector<HintStep>& steps, const std::vector<int>& whenAllPassed);

}  // namespace game
