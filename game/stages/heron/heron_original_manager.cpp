#include "game/stages/heron/heron_original_manager.h"

#include "game/core/data_manager.h"
#include "game/core/hint_steps.h"

namespace game {

namespace {

using S = HintStep;

// Steps 21 and 22 test the matchbox before the screwdriver, and step 25 only
// whether the lit match is used: the order in which the stage is played.
// Id 117 is returned by no step; its text stays in the tables.
const std::vector<HintStep>& Steps() {
  static const std::vector<HintStep> steps = {
      S::Got(1, {101, 102}),   S::Got(2, {103}),        S::Used(2, {104}),       S::Got(3, {105}),
      S::Got(6, {106, 107}),   S::Got(8, {108}),        S::Got(4, {109, 110}),   S::Got(5, {111, 112}),
      S::Clear(8, {113, 114}), S::Got(7, {115, 116}),   S::Used(26, {118}),      S::Got(9, {119, 120}),
      S::Used(9, {121}),       S::Got(10, {122}),       S::Got(15, {123, 124}),  S::Clear(14, {125, 126}),
      S::Got(16, {127}),       S::Got(17, {128}),       S::Got(18, {129}),       S::Used(18, {130}),
      S::Got(20, {131}),       S::Got(19, {132, 133}),  S::Got(14, {134}),       S::Used(14, {135}),
      S::Used(21, {136}),      S::Got(28, {137, 138}),  S::Used(28, {139}),      S::Got(22, {140, 141}),
      S::Got(23, {142, 143}),  S::Got(24, {144, 145}),  S::Used(24, {146}),      S::Got(25, {147, 148}),
      S::Got(29, {149}),       S::Used(29, {150}),
  };
  return steps;
}

const std::vector<int> kAllDone = {151, 152};

}  // namespace

std::vector<int> HeronOriginalManager::showHintMessage() {
  return FirstHint(Steps(), kAllDone);
}

std::vector<std::vector<int>> HeronOriginalManager::HintResults() const { return HintResultsOf(Steps(), kAllDone); }

std::vector<ItemTypes> HeronOriginalManager::ItemsGivenByCode() const {
  // The close-up's open paper, drawing, cut ladder and lit match, and the
  // cup of water from the pump's lever.
  return {Item(12), Item(13), Item(17), Item(21), Item(24)};
}

std::vector<ItemTypes> HeronOriginalManager::ItemsUsedByCode() const {
  return {Item(10), Item(11), Item(12), Item(13), Item(15), Item(16), Item(20), Item(23)};
}

std::vector<int> HeronOriginalManager::TextIdsShownByCode() const {
  std::vector<int> ids;
  for (const auto& result : HintResults()) ids.insert(ids.end(), result.begin(), result.end());
  return ids;
}

std::vector<std::string> HeronOriginalManager::SoundsPlayedByCode() const { return {"item", "sickle", "correct"}; }

ESCAPE_COMPONENT(HeronOriginalManager);

}  // namespace game
