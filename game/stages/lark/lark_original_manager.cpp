/*
 * Chooses the hint from the player's progress. Steps holds ordered tests with their text ids, and
 * showHintMessage returns the ids of the first test that fails, or kAllDone if none does. The
 * remaining methods list the texts, items and sounds that code refers to, and have to be kept in
 * step with it.
 */
#include "game/stages/lark/lark_original_manager.h"

#include "game/core/data_manager.h"

namespace game {

namespace {

// UsedCells exists because the two cells go in in either order: no single Used test could tell
// that both are in.
enum class Test { Got, Used, Clear, UsedCells };

struct Step {
  Test test;
  // Ignored for UsedCells, whose step carries 0.
  int number;  // item or flag number (Item007 -> 7)
  std::vector<int> result;
};

// In the order a player makes progress. A few ids are shared or out of
// order on purpose: the texts are written for every step they serve.
const std::vector<Step>& Steps() {
  // A step's place counts, not its number: with items 1 and 3 got but not 24, the hint is 105,
  // even if steps further down have passed.
  static const std::vector<Step> steps = {
      {Test::Got, 1, {101, 102}},   {Test::Got, 3, {103, 104}},   {Test::Got, 24, {105}},
      {Test::Got, 2, {152}},        {Test::Used, 2, {106}},       {Test::Got, 7, {107, 108}},
      {Test::Used, 7, {109}},       {Test::Got, 6, {110, 111}},   {Test::Used, 6, {112}},
      {Test::Got, 10, {113}},       {Test::Got, 8, {114, 115}},   {Test::Used, 8, {116}},
      {Test::Got, 9, {117, 118}},   {Test::Used, 9, {119}},       {Test::Got, 12, {120}},
      {Test::Got, 5, {121, 122}},   {Test::Got, 11, {123, 124}},  {Test::UsedCells, 0, {125}},
      {Test::Got, 4, {126, 127}},   {Test::Clear, 13, {128, 129}}, {Test::Got, 13, {130, 131}},
      {Test::Used, 13, {132}},      {Test::Got, 14, {133}},       {Test::Used, 14, {134}},
      {Test::Got, 18, {135}},       {Test::Used, 18, {136}},      {Test::Got, 19, {137, 138}},
      {Test::Got, 15, {139}},       {Test::Used, 15, {140}},      {Test::Got, 16, {133}},
      {Test::Got, 21, {133, 141}},  {Test::Got, 22, {142}},       {Test::Used, 22, {143}},
      {Test::Got, 17, {144}},       {Test::Used, 17, {145}},      {Test::Used, 20, {146}},
      {Test::Got, 23, {147, 148}},  {Test::Used, 23, {149}},      {Test::Got, 25, {150, 151}},
      {Test::Clear, 20, {153, 154}},
  };
  return steps;
}

bool Passed(const DataManager& data, const Step& step) {
  switch (step.test) {
    case Test::Got:
      return data.GotItem(Item(step.number));
    case Test::Used:
      return data.UsedItem(Item(step.number));
    case Test::Clear:
      return data.IsClearFlag(Flag(step.number));
    case Test::UsedCells:
      return data.UsedItem(Item(10)) && data.UsedItem(Item(11));
  }
  // Not reached for the four named tests, which each return above.
  return false;
}

}  // namespace

// Every step passed: the last hint.
const std::vector<int> kAllDone = {155};

std::vector<int> LarkOriginalManager::showHintMessage() {
  const DataManager& data = DataManager::Instance();
  // With nothing got yet, the very first step fails and gives 101 and 102.
  for (const Step& step : Steps())
    if (!Passed(data, step)) return step.result;
  return kAllDone;
}

// Keeps the order of Steps and puts the last hint at the end, so every possible answer of
// showHintMessage is in it.
std::vector<std::vector<int>> LarkOriginalManager::HintResults() const {
  std::vector<std::vector<int>> results;
  for (const Step& step : Steps()) results.push_back(step.result);
  results.push_back(kAllDone);
  return results;
}

std::vector<ItemTypes> LarkOriginalManager::ItemsGivenByCode() const {
  // Ladder and lit match from the close-up, the icebox's two things, the
  // warm pizza, the bell and the front-door key.
  return {Item(2), Item(22), Item(14), Item(16), Item(17), Item(20), Item(25)};
}

std::vector<ItemTypes> LarkOriginalManager::ItemsUsedByCode() const {
  // The ladder and matches are swapped away in the close-up, the two cells go into the toy and the
  // three foods to the cow.
  return {Item(24), Item(21), Item(10), Item(11), Item(14), Item(15), Item(17)};
}

std::vector<int> LarkOriginalManager::TextIdsShownByCode() const {
  std::vector<int> ids;
  // Joins the lists without dropping repeats: 133 serves three steps and so appears three times.
  for (const auto& result : HintResults()) ids.insert(ids.end(), result.begin(), result.end());
  return ids;
}

// The first sounds as the ladder unfolds, the second at the ending.
std::vector<std::string> LarkOriginalManager::SoundsPlayedByCode() const { return {"switch", "correct"}; }

ESCAPE_COMPONENT(LarkOriginalManager);

}  // namespace game
