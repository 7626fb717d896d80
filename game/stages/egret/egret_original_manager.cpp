#include "game/stages/egret/egret_original_manager.h"

#include "game/core/hint_steps.h"
#include "game/stages/egret/egret_ids.h"

namespace game {

namespace {

using S = HintStep;

// In the order of play. Step 29 asks whether the folded ladder was unfolded
// (Item017 used), not whether the ladder (Item027) is held.
const std::vector<HintStep>& Steps() {
  static const std::vector<HintStep> steps = {
      S::Got(1, {101, 102}),  S::Got(2, {103}),       S::Got(3, {104, 105}),  S::Used(3, {106}),
      S::Got(4, {107, 108}),  S::Got(5, {109}),       S::Got(6, {110}),       S::Got(7, {111, 112}),
      S::Got(8, {113, 114}),  S::Clear(11, {115, 116}), S::Got(9, {117, 118}), S::Used(9, {119}),
      S::Got(13, {120, 121}), S::Used(13, {122}),     S::Got(14, {123, 124}), S::Got(15, {125}),
      S::Got(10, {126}),      S::Got(16, {127, 128}), S::Got(17, {129}),      S::Got(18, {130, 131}),
      S::Got(11, {132}),      S::UsedAll({10, 11}, {133}), S::Clear(16, {134, 135}), S::Got(19, {136, 137}),
      S::Got(20, {138}),      S::Got(12, {139}),      S::Used(12, {140}),     S::Got(22, {141}),
      S::Used(17, {142}),     S::Used(22, {143}),     S::Got(24, {144, 145}), S::Got(23, {146, 147}),
      S::Used(23, {148}),     S::Used(24, {149}),     S::Got(25, {150, 151}),
  };
  return steps;
}

// Every step passed: the seal for the painter, and the same text after the
// clear.
const std::vector<int> kAllDone = {152};

}  // namespace

std::vector<int> EgretOriginalManager::showHintMessage() { return FirstHint(Steps(), kAllDone); }

std::vector<std::vector<int>> EgretOriginalManager::HintResults() const { return HintResultsOf(Steps(), kAllDone); }

std::vector<ItemTypes> EgretOriginalManager::ItemsGivenByCode() const {
  using namespace egret;
  // The tin's seeds, the unfolded ladder, and the seal the painter hands back.
  return {kSunflowerSeeds, kLadder, kSeal};
}

std::vector<ItemTypes> EgretOriginalManager::ItemsUsedByCode() const {
  using namespace egret;
  return {kSeedTin, kTinKey, kFoldedLadder, kBrush, kWhitePaint};
}

std::vector<int> EgretOriginalManager::TextIdsShownByCode() const {
  std::vector<int> ids;
  for (const auto& result : HintResults()) ids.insert(ids.end(), result.begin(), result.end());
  return ids;
}

std::vector<std::string> EgretOriginalManager::SoundsPlayedByCode() const { return {"correct", "switch", "item"}; }

ESCAPE_COMPONENT(EgretOriginalManager);

}  // namespace game
