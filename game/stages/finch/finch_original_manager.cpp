#include "game/stages/finch/finch_original_manager.h"

#include "game/core/data_manager.h"
#include "game/stages/finch/finch_ids.h"

namespace game {

namespace {

enum class Test { Got, Used, Clear, UsedBoth };

struct Step {
  Test test;
  int number;  // item or flag number (Item007 -> 7); UsedBoth: the first of the pair
  std::vector<int> result;
};

// In the order a player makes progress. Steps 15 and 25 repeat the hint of
// an earlier step without its answer: their texts are written for both.
const std::vector<Step>& Steps() {
  static const std::vector<Step> steps = {
      {Test::Got, 6, {101, 102}},    {Test::Used, 6, {103}},        {Test::Clear, 7, {104, 105}},
      {Test::Got, 2, {106}},         {Test::Got, 7, {107}},         {Test::Got, 9, {108, 109}},
      {Test::Got, 10, {110, 111}},   {Test::UsedBoth, 9, {112}},    {Test::Clear, 6, {113, 114}},
      {Test::Got, 3, {115}},         {Test::Got, 11, {116, 117}},   {Test::Used, 11, {118}},
      {Test::Got, 12, {119, 120}},   {Test::Used, 12, {121}},       {Test::Got, 13, {119}},
      {Test::Got, 14, {122, 123}},   {Test::Used, 14, {124}},       {Test::Got, 15, {125, 126}},
      {Test::Used, 15, {127}},       {Test::Used, 16, {128}},       {Test::Got, 17, {129, 130}},
      {Test::Used, 17, {131}},       {Test::Clear, 12, {132, 133}}, {Test::Got, 4, {134}},
      {Test::Got, 8, {132}},         {Test::Got, 18, {135, 136}},   {Test::Got, 19, {137}},
      {Test::Got, 20, {138}},        {Test::Clear, 15, {139, 140}}, {Test::Got, 21, {141, 142}},
      {Test::Got, 22, {143}},        {Test::Used, 22, {144}},       {Test::Got, 5, {145}},
      {Test::Got, 23, {146, 147}},   {Test::Got, 24, {148}},        {Test::Used, 20, {149}},
      {Test::Clear, 17, {150, 151}}, {Test::Clear, 2, {152}},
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
    case Test::UsedBoth:
      return data.UsedItem(Item(step.number)) && data.UsedItem(Item(step.number + 1));
  }
  return false;
}

// Every step passed: the last hint, which stays after the clear.
const std::vector<int> kAllDone = {153, 154};

}  // namespace

std::vector<int> FinchOriginalManager::showHintMessage() {
  const DataManager& data = DataManager::Instance();
  for (const Step& step : Steps())
    if (!Passed(data, step)) return step.result;
  return kAllDone;
}

std::vector<std::vector<int>> FinchOriginalManager::HintResults() const {
  std::vector<std::vector<int>> results;
  for (const Step& step : Steps()) results.push_back(step.result);
  results.push_back(kAllDone);
  return results;
}

std::vector<ItemTypes> FinchOriginalManager::ItemsGivenByCode() const {
  using namespace finch;
  // The finch's token and four gifts, the three close-up changes, the water's
  // shiny penny and the ladder box's folded ladder.
  return {kToken, kBulb, kBoot, kClapper, kSongCard, kCapsuleKey, kLitLantern, kLadder, kShinyPenny, kFoldedLadder};
}

std::vector<ItemTypes> FinchOriginalManager::ItemsUsedByCode() const {
  using namespace finch;
  // Taken by code, or tested as used for a picture.
  return {kToken,      kBulb,   kBoot,       kClapper,    kSongCard, kCrank,   kCap,          kSpyglass, kBrassHorse,
          kLilacHorse, kWrench, kSandyPenny, kValveWheel, kCapsule,  kLantern, kFoldedLadder, kLadder};
}

std::vector<int> FinchOriginalManager::TextIdsShownByCode() const {
  std::vector<int> ids;
  for (const auto& result : HintResults()) ids.insert(ids.end(), result.begin(), result.end());
  return ids;
}

std::vector<std::string> FinchOriginalManager::SoundsPlayedByCode() const {
  return {"opener", "switch", "item", "water", "correct"};
}

ESCAPE_COMPONENT(FinchOriginalManager);

}  // namespace game
