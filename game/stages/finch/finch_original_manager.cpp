#include "game/stages/finch/finch_original_manager.h"

#include "game/core/hint_steps.h"
#include "game/stages/finch/finch_ids.h"

namespace game {

namespace {

using S = HintStep;

// In the order a player makes progress. Steps 15 and 25 repeat the hint of
// an earlier step without its answer: their texts are written for both.
const std::vector<HintStep>& Steps() {
  static const std::vector<HintStep> steps = {
      S::Got(6, {101, 102}),   S::Used(6, {103}),           S::Clear(7, {104, 105}), S::Got(2, {106}),
      S::Got(7, {107}),        S::Got(9, {108, 109}),       S::Got(10, {110, 111}),  S::UsedAll({9, 10}, {112}),
      S::Clear(6, {113, 114}), S::Got(3, {115}),            S::Got(11, {116, 117}),  S::Used(11, {118}),
      S::Got(12, {119, 120}),  S::Used(12, {121}),          S::Got(13, {119}),       S::Got(14, {122, 123}),
      S::Used(14, {124}),      S::Got(15, {125, 126}),      S::Used(15, {127}),      S::Used(16, {128}),
      S::Got(17, {129, 130}),  S::Used(17, {131}),          S::Clear(12, {132, 133}), S::Got(4, {134}),
      S::Got(8, {132}),        S::Got(18, {135, 136}),      S::Got(19, {137}),       S::Got(20, {138}),
      S::Clear(15, {139, 140}), S::Got(21, {141, 142}),     S::Got(22, {143}),       S::Used(22, {144}),
      S::Got(5, {145}),        S::Got(23, {146, 147}),      S::Got(24, {148}),       S::Used(20, {149}),
      S::Clear(17, {150, 151}), S::Clear(2, {152}),
  };
  return steps;
}

// Every step passed: the last hint, which stays after the clear.
const std::vector<int> kAllDone = {153, 154};

}  // namespace

std::vector<int> FinchOriginalManager::showHintMessage() { return FirstHint(Steps(), kAllDone); }

std::vector<std::vector<int>> FinchOriginalManager::HintResults() const { return HintResultsOf(Steps(), kAllDone); }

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
