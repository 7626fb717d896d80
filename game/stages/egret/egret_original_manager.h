// Stage settings of Egret and its hint selector.
#pragma once

#include <string>
#include <vector>

#include "game/core/original_manager.h"
#include "game/stages/stage_content.h"

namespace game {

class EgretOriginalManager : public OriginalManager, public StageContent {
 public:
  // The first step of the stage's progress not yet made decides the hint
  // (and, for most steps, its answer).
  std::vector<int> showHintMessage() override;
  std::vector<std::vector<int>> HintResults() const override;

  // What the stage's own code gives, takes and shows, for the content checks.
  std::vector<ItemTypes> ItemsGivenByCode() const override;
  std::vector<ItemTypes> ItemsUsedByCode() const override;
  std::vector<int> TextIdsShownByCode() const override;
  std::vector<std::string> SoundsPlayedByCode() const override;

  template <class D>
  static void describe(D& d) {
    d.template base<OriginalManager>();
  }
};

}  // namespace game
