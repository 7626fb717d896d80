#include "game/stages/heron/heron_original_manager.h"

#include "game/core/data_manager.h"
#include "game/core/hint_steps.h"

namespace game {

namespace {

using T = HintStep::Test;

// Steps 21 and 22 test the matchbox before the screwdriver, and step 25 only
// whether the lit match is used: the order in which the stage is played.
// Id 117 is returned by no step; its text stays in the tables.
const std::vector<HintStep>& Steps() {
  static const std::vector<HintStep> steps = {
      {T::Got, 1, {101, 102}},   {T::Got, 2, {103}},        {T::Used, 2, {104}},       {T::Got, 3, {105}},
      {T::Got, 6, {106, 107}},   {T::Got, 8, {108}},        {T::Got, 4, {109, 110}},   {T::Got, 5, {111, 112}},
      {T::Clear, 8, {113, 114}}, {T::Got, 7, {115, 116}},   {T::Used, 26, {118}},      {T::Got, 9, {119, 120}},
      {T::Used, 9, {121}},       {T::Got, 10, {122}},       {T::Got, 15, {123, 124}},  {T::Clear, 14, {125, 126}},
      {T::Got, 16, {127}},       {T::Got, 17, {128}},       {T::Got, 18, {129}},       {T::Used, 18, {130}},
      {T::Got, 20, {131}},       {T::Got, 19, {132, 133}},  {T::Got, 14, {134}},       {T::Used, 14, {135}},
      {T::Used, 21, {136}},      {T::Got, 28, {137, 138}},  {T::Used, 28, {139}},      {T::Got, 22, {140, 141}},
      {T::Got, 23, {142, 143}},  {T::Got, 24, {144, 145}},  {T::Used, 24, {146}},      {T::Got, 25, {147, 148}},
      {T::Got, 29, {149}},       {T::Used, 29, {150}},
  };
  return steps;
}

const std::vector<int> kAllDone = {151, 152};

}  // namespace

std::vector<int> HeronOriginalManager::showHintMessage() {
  return SelectHint(DataManager::Instance(), Steps(), kAllDone);
}

std::vector<std::vector<int>> HeronOriginalManager::HintResults() const { return game::HintResults(Steps(), kAllDone); }

std::vector<ItemTypes> HeronOriginalManager::ItemsGivenByCode() const {
  // The close-up's open paper, drawing, cut ladder and lit match, and the
  // cup of water from the pump's lever.
  return {Item(12), Item(13), Item(17), Item(21), Item(24)};
}

std::vector<ItemTypes> HeronOriginalManager::ItemsUsedByCode() const {
  return {Item(10), Item(11), Item(12), Item(13), Item(15), Item(16), Item(20), Item(23)};
}

std::vector<int> HeronOriginalManager::TextIdsShownByCode() const {
  return HintIds(Steps(), kAllDone);
}

std::vector<std::string> HeronOriginalManager::SoundsPlayedByCode() const { return {"item", "sickle", "correct"}; }

ESCAPE_COMPONENT(HeronOriginalManager);

}  // namespace game
