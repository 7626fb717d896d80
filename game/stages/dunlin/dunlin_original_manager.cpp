/*
 * Answers a hint request by walking a fixed table of steps in play order and returning the text
 * ids of the first one not yet passed. Progress is read afresh from DataManager on each call, so
 * no position is stored. The same table feeds the lists of texts, while the item and sound lists
 * are written by hand and must be kept in step with the room code.
 */
#include "game/stages/dunlin/dunlin_original_manager.h"

#include "game/core/data_manager.h"
#include "game/stages/dunlin/dunlin_ids.h"

namespace game {

namespace {

enum class Test { Got, Used, Clear, UsedBoth };

struct Step {
  Test test;
  int first;       // item or flag number (Item007 -> 7)
  // Read for UsedBoth alone; the other rows put 0 here.
  int second = 0;  // the other item of UsedBoth
  std::vector<int> result;
};

// In the order of play. Step 22 answers 141, between the ids of steps 27
// and 28: its text is written for the place it has in play, not its number.
const std::vector<Step>& Steps() {
  // Built on the first call and shared by reference afterwards.
  static const std::vector<Step> steps = {
      {Test::Got, 1, 0, {101}},           {Test::Got, 3, 0, {102, 103}},      {Test::Got, 4, 0, {104, 105}},
      {Test::Used, 4, 0, {106}},          {Test::Got, 2, 0, {107, 108}},      {Test::Got, 6, 0, {109, 110}},
      {Test::Got, 7, 0, {111}},           {Test::Got, 8, 0, {112}},           {Test::Got, 9, 0, {113, 114}},
      {Test::Used, 2, 0, {115}},          {Test::Got, 10, 0, {116, 117}},     {Test::Used, 9, 0, {118}},
      {Test::Got, 5, 0, {119, 120}},      {Test::Used, 5, 0, {121}},          {Test::Got, 11, 0, {122}},
      {Test::Got, 13, 0, {123, 124}},     {Test::Got, 12, 0, {125, 126}},     {Test::Got, 14, 0, {127, 128}},
      {Test::UsedBoth, 13, 14, {129}},    {Test::Got, 15, 0, {130, 131}},     {Test::Clear, 15, 0, {132, 133}},
      {Test::Got, 17, 0, {141}},          {Test::Got, 16, 0, {134}},          {Test::Used, 16, 0, {135}},
      {Test::Got, 18, 0, {136, 137}},     {Test::Used, 18, 0, {138}},         {Test::Got, 21, 0, {139, 140}},
      {Test::Got, 19, 0, {142}},          {Test::Got, 20, 0, {143, 144}},     {Test::Got, 22, 0, {145}},
      {Test::UsedBoth, 21, 22, {146}},
  };
  return steps;
}

const std::vector<int> kAllDone = {147, 148};

// The test decides what the number means: 15 is an item under Got but a flag under Clear.
bool Passed(const DataManager& data, const Step& step) {
  switch (step.test) {
    case Test::Got:
      return data.GotItem(Item(step.first));
    case Test::Used:
      return data.UsedItem(Item(step.first));
    case Test::Clear:
      return data.IsClearFlag(Flag(step.first));
    case Test::UsedBoth:
      return data.UsedItem(Item(step.first)) && data.UsedItem(Item(step.second));
  }
  return false;
}

}  // namespace

// With items 1 and 3 got but not 4, the answer is {104, 105}. If 4 was got before 3, the answer is
// still {102, 103}, because an earlier gap wins over later progress.
std::vector<int> DunlinOriginalManager::showHintMessage() {
  const DataManager& data = DataManager::Instance();
  for (const Step& step : Steps())
    if (!Passed(data, step)) return step.result;
  return kAllDone;
}

std::vector<std::vector<int>> DunlinOriginalManager::HintResults() const {
  std::vector<std::vector<int>> results;
  for (const Step& step : Steps()) results.push_back(step.result);
  // The closing answer is no step, so it is added by hand: 31 steps give 32 results.
  results.push_back(kAllDone);
  return results;
}

std::vector<ItemTypes> DunlinOriginalManager::ItemsGivenByCode() const {
  using namespace dunlin;
  // The filled bottle, the lit match, the shelf's token, the chest's float
  // and the statues' snorkel.
  return {kWaterBottle, kLitMatch, kGooseToken, kBlueFloat, kSnorkel};
}

std::vector<ItemTypes> DunlinOriginalManager::ItemsUsedByCode() const {
  using namespace dunlin;
  // Four items stand in both lists because code gives and uses them: the filled bottle, the goose
  // token, the blue float and the snorkel.
  return {kEmptyBottle, kWaterBottle, kMatchbox, kGlowLantern, kFishToken, kGooseToken,
          kGreenFloat,  kBlueFloat,   kGoggles,  kSnorkel};
}

std::vector<int> DunlinOriginalManager::TextIdsShownByCode() const {
  std::vector<int> ids;
  // Flattens the answers in table order, so {101} and {102, 103} become 101, 102, 103, and 141
  // lands between 133 and 134.
  for (const auto& result : HintResults()) ids.insert(ids.end(), result.begin(), result.end());
  return ids;
}

std::vector<std::string> DunlinOriginalManager::SoundsPlayedByCode() const { return {"correct"}; }

ESCAPE_COMPONENT(DunlinOriginalManager);

}  // namespace game
