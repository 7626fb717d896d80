#include "game/stages/plover/plover_original_manager.h"

#include "game/core/hint_steps.h"

namespace game {

namespace {

using S = HintStep;

// Got is held now or used already. Item023 is tested only together with
// Item022 (the door's lamp and its oil); Item024, the dish's underside, is
// never held.
const std::vector<HintStep>& Steps() {
  static const std::vector<HintStep> steps = {
      S::Got(1, {101}),         S::Got(2, {102, 103}),    S::Got(7, {104}),         S::Got(3, {105, 106}),
      S::Got(4, {107}),         S::Got(6, {108, 109}),    S::Got(5, {110, 111}),    S::Got(8, {112, 113}),
      S::Got(9, {114, 115}),    S::Used(9, {116}),        S::Got(10, {117}),        S::Used(5, {118}),
      S::Got(13, {119, 120}),   S::Got(11, {121, 122}),   S::Used(13, {123}),       S::Got(14, {124, 125}),
      S::Used(14, {126}),       S::Clear(7, {127, 128}),  S::Got(15, {129, 130}),   S::Used(15, {131}),
      S::Clear(13, {132, 133}), S::Got(16, {134, 135}),   S::Got(17, {136, 137}),   S::Used(16, {138}),
      S::Used(17, {139}),       S::Got(12, {140}),        S::Clear(20, {141, 142}), S::Got(18, {143}),
      S::Used(18, {144}),       S::Clear(24, {145, 146}), S::Got(19, {147}),        S::Got(22, {148}),
      S::Got(20, {149, 150}),   S::Used(20, {151}),       S::Got(21, {152, 153}),   S::Used(21, {154}),
      S::UsedAll({22, 23}, {155}),
  };
  return steps;
}

// Every step passed: the front door's lock. Its hint is the clock face's (141),
// which reads right at both: each answer is drawn on an item the player holds.
const std::vector<int> kAllDone = {141, 156};

}  // namespace

std::vector<int> PloverOriginalManager::showHintMessage() { return FirstHint(Steps(), kAllDone); }

std::vector<std::vector<int>> PloverOriginalManager::HintResults() const { return HintResultsOf(Steps(), kAllDone); }

std::vector<ItemTypes> PloverOriginalManager::ItemsGivenByCode() const {
  return {Item(7), Item(5)};  // the opened tin (close-up), the washed dish (the pump)
}

std::vector<ItemTypes> PloverOriginalManager::ItemsUsedByCode() const {
  return {Item(1), Item(2), Item(4)};  // the tin and its key (close-up), the muddy dish (the pump)
}

std::vector<int> PloverOriginalManager::TextIdsShownByCode() const {
  std::vector<int> ids;
  for (const auto& result : HintResults()) ids.insert(ids.end(), result.begin(), result.end());
  return ids;
}

std::vector<std::string> PloverOriginalManager::SoundsPlayedByCode() const { return {"switch", "item", "correct"}; }

ESCAPE_COMPONENT(PloverOriginalManager);

}  // namespace game
