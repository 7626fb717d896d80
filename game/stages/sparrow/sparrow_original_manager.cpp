#include "game/stages/sparrow/sparrow_original_manager.h"

#include "game/core/data_manager.h"

namespace game {

namespace {

constexpr LogicFlags kLamps[] = {Flag(8), Flag(9), Flag(10)};

enum class Test { Got, Used, Clear, UsedDolls };

struct Step {
  Test test;
  int number;  // item or flag number (Item007 -> 7)
  std::vector<int> result;
};

// In the order a player makes progress. Two ids are shared on purpose: 121
// nudges toward the kitchen cupboard at steps 14 and 17, and its texts are
// written for both. The lantern-3 step has an answer of its own (154): the
// hint of the flower step (132) cannot also tell how to light it.
const std::vector<Step>& Steps() {
  static const std::vector<Step> steps = {
      {Test::Got, 2, {101}},         {Test::Got, 5, {102, 103}},   {Test::Got, 3, {104}},
      {Test::Got, 6, {105, 106}},    {Test::Got, 7, {107, 108}},   {Test::Used, 7, {109, 110}},
      {Test::Got, 1, {111}},         {Test::Used, 1, {112}},       {Test::Got, 8, {113, 114}},
      {Test::Got, 9, {115, 116}},    {Test::Got, 4, {117}},        {Test::Got, 10, {118, 119}},
      {Test::Used, 10, {120}},       {Test::Got, 11, {121}},       {Test::Got, 12, {122, 123}},
      {Test::Used, 12, {124}},       {Test::Got, 13, {121, 125}},  {Test::Got, 17, {126, 127}},
      {Test::Got, 14, {128}},        {Test::Got, 15, {129, 130}},  {Test::UsedDolls, 0, {131}},
      {Test::Got, 18, {132, 133}},   {Test::Used, 18, {134}},      {Test::Got, 16, {135, 136}},
      {Test::Clear, 8, {137}},       {Test::Used, 19, {138}},      {Test::Clear, 9, {139, 140}},
      {Test::Got, 20, {141, 142}},   {Test::Clear, 10, {143, 154}}, {Test::Got, 21, {144, 145}},
      {Test::Got, 22, {146}},        {Test::Got, 23, {147, 148}},  {Test::Got, 25, {149}},
      {Test::Got, 24, {150}},        {Test::Used, 24, {151}},
  };
  return steps;
}

// Every step passed: the gate.
const std::vector<int> kAllDone = {152, 153};

bool Passed(const DataManager& data, const Step& step) {
  switch (step.test) {
    case Test::Got:
      return data.GotItem(Item(step.number));
    case Test::Used:
      return data.UsedItem(Item(step.number));
    case Test::Clear:
      return data.IsClearFlag(Flag(step.number));
    case Test::UsedDolls:
      return data.UsedItem(Item(13)) && data.UsedItem(Item(14)) && data.UsedItem(Item(15));
  }
  return false;
}

void Append(AnimeParameterList& to, const AnimeParameterList& from) {
  for (const AnimeParameter& frame : from) to.Add(frame);
}

}  // namespace

std::vector<int> SparrowOriginalManager::showHintMessage() {
  const DataManager& data = DataManager::Instance();
  for (const Step& step : Steps())
    if (!Passed(data, step)) return step.result;
  return kAllDone;
}

int SparrowOriginalManager::GetLampCount() const {
  const DataManager& data = DataManager::Instance();
  int count = 0;
  for (LogicFlags lamp : kLamps)
    if (data.IsClearFlag(lamp)) ++count;
  return count;
}

AnimeParameterList SparrowOriginalManager::GetAnimeLamp(const AnimeParameterList& startList) const {
  AnimeParameterList list;
  Append(list, startList);
  switch (GetLampCount()) {
    case 1:
      Append(list, animeLamp1);
      break;
    case 2:
      Append(list, animeLamp2);
      break;
    case 3:
      Append(list, animeLamp3);
      break;
    default:
      break;
  }
  return list;
}

SparrowOriginalManager* SparrowOriginalManager::Find() {
  return dynamic_cast<SparrowOriginalManager*>(OriginalManager::Find());
}

std::vector<ItemTypes> SparrowOriginalManager::ItemsGivenByCode() const {
  return {Item(25)};  // the opened bottle, made in the item close-up
}

std::vector<ItemTypes> SparrowOriginalManager::ItemsUsedByCode() const {
  return {Item(22), Item(23), Item(13), Item(14), Item(15), Item(19)};
}

std::vector<std::vector<int>> SparrowOriginalManager::HintResults() const {
  std::vector<std::vector<int>> results;
  for (const Step& step : Steps()) results.push_back(step.result);
  results.push_back(kAllDone);
  return results;
}

std::vector<int> SparrowOriginalManager::TextIdsShownByCode() const {
  std::vector<int> ids;
  for (const auto& result : HintResults()) ids.insert(ids.end(), result.begin(), result.end());
  return ids;
}

std::vector<std::string> SparrowOriginalManager::SoundsPlayedByCode() const { return {"opener", "correct"}; }

ESCAPE_COMPONENT(SparrowOriginalManager);

}  // namespace game
