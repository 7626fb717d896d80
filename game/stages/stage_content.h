// What a stage's own code gives, takes, plays or shows beyond its scene data.
//
// Content checks read items, sounds and text ids from the scene data by
// reflection; code such as a hint selector or an item close-up that turns one
// item into another names its identifiers in C++ only. A stage component
// (typically its OriginalManager subclass) implements this interface so that
// the stage checker sees those identifiers too; the checker depends on the
// game, never the other way round.
#pragma once

#include <string>
#include <vector>

#include "game/core/enums.h"

namespace game {

class StageContent {
 public:
  virtual ~StageContent() = default;
  // Items that code puts into the inventory (AddItem in stage code).
  virtual std::vector<ItemTypes> ItemsGivenByCode() const = 0;
  // Items that code takes or tests as used (RemoveItem, UsedItem tests).
  virtual std::vector<ItemTypes> ItemsUsedByCode() const { return {}; }
  // Every text id that code can show: all results of the hint selector,
  // texts set from code.
  virtual std::vector<int> TextIdsShownByCode() const = 0;
  // Sound names that code plays by literal.
  virtual std::vector<std::string> SoundsPlayedByCode() const { return {}; }
};

}  // namespace game
