#include "game/stages/sparrow/sparrow_original_manager.h"

#include "game/core/data_manager.h"
#include "game/core/hint_steps.h"

namespace game {

namespace {

constexpr LogicFlags kLamps[] = {Flag(8), Flag(9), Flag(10)};

using S = HintStep;

// In the order a player makes progress. Two ids are shared on purpose: 121
// nudges toward the kitchen cupboard at steps 14 and 17, and its texts are
// written for both. The lantern-3 step has an answer of its own (154): the
// hint of the flower step (132) cannot also tell how to light it.
const std::vector<HintStep>& Steps() {
  static const std::vector<HintStep> steps = {
      S::Got(2, {101}),         S::Got(5, {102, 103}),    S::Got(3, {104}),          S::Got(6, {105, 106}),
      S::Got(7, {107, 108}),    S::Used(7, {109, 110}),   S::Got(1, {111}),          S::Used(1, {112}),
      S::Got(8, {113, 114}),    S::Got(9, {115, 116}),    S::Got(4, {117}),          S::Got(10, {118, 119}),
      S::Used(10, {120}),       S::Got(11, {121}),        S::Got(12, {122, 123}),    S::Used(12, {124}),
      S::Got(13, {121, 125}),   S::Got(17, {126, 127}),   S::Got(14, {128}),         S::Got(15, {129, 130}),
      S::UsedAll({13, 14, 15}, {131}), S::Got(18, {132, 133}), S::Used(18, {134}),   S::Got(16, {135, 136}),
      S::Clear(8, {137}),       S::Used(19, {138}),       S::Clear(9, {139, 140}),   S::Got(20, {141, 142}),
      S::Clear(10, {143, 154}), S::Got(21, {144, 145}),   S::Got(22, {146}),         S::Got(23, {147, 148}),
      S::Got(25, {149}),        S::Got(24, {150}),        S::Used(24, {151}),
  };
  return steps;
}

// Every step passed: the gate.
const std::vector<int> kAllDone = {152, 153};

void Append(AnimeParameterList& to, const AnimeParameterList& from) {
  for (const AnimeParameter& frame : from) to.Add(frame);
}

}  // namespace

std::vector<int> SparrowOriginalManager::showHintMessage() { return FirstHint(Steps(), kAllDone); }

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

std::vector<std::vector<int>> SparrowOriginalManager::HintResults() const { return HintResultsOf(Steps(), kAllDone); }

std::vector<int> SparrowOriginalManager::TextIdsShownByCode() const {
  std::vector<int> ids;
  for (const auto& result : HintResults()) ids.insert(ids.end(), result.begin(), result.end());
  return ids;
}

std::vector<std::string> SparrowOriginalManager::SoundsPlayedByCode() const { return {"opener", "correct"}; }

ESCAPE_COMPONENT(SparrowOriginalManager);

}  // namespace game
