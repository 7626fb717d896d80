// Stage settings of Sparrow: its hint selector and the three lanterns of the
// moon terrace, whose count three rooms light and two rooms show.
#pragma once

#include <string>
#include <vector>

#include "game/core/original_manager.h"
#include "game/rooms/anime_parameter.h"
#include "game/stages/stage_content.h"

namespace game {

class SparrowOriginalManager : public OriginalManager, public StageContent {
 public:
  // The terrace lanterns lit one, two and all three (scene data).
  AnimeParameterList animeLamp1;
  AnimeParameterList animeLamp2;
  AnimeParameterList animeLamp3;

  // The first step of the stage's progress not yet made decides the hint
  // (and, for most steps, its answer).
  std::vector<int> showHintMessage() override;
  std::vector<std::vector<int>> HintResults() const override;

  // How many of the three lantern flags are clear (0 to 3).
  int GetLampCount() const;
  // A new list: the frames of startList, then those of the lantern
  // animation for the present count (none for 0). Never absent, maybe empty.
  AnimeParameterList GetAnimeLamp(const AnimeParameterList& startList) const;

  // The component on the node tagged "Original", if it is this stage's.
  static SparrowOriginalManager* Find();

  // What the stage's own code gives, takes and shows, for the content checks.
  std::vector<ItemTypes> ItemsGivenByCode() const override;
  std::vector<ItemTypes> ItemsUsedByCode() const override;
  std::vector<int> TextIdsShownByCode() const override;
  std::vector<std::string> SoundsPlayedByCode() const override;

  template <class D>
  static void describe(D& d) {
    using M = SparrowOriginalManager;
    d.template base<OriginalManager>();
    d.field("animeLamp1", &M::animeLamp1);
    d.field("animeLamp2", &M::animeLamp2);
    d.field("animeLamp3", &M::animeLamp3);
  }
};

}  // namespace game
