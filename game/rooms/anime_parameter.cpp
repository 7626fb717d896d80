/*
 * Adds up the frame durations; an empty list gives 0.
 */
#include "game/rooms/anime_parameter.h"

namespace game {

float AnimeParameterList::TotalDuration() const {
  float total = 0;
  for (auto& f : frames_) total += f.Duration;
  return total;
}

}  // namespace game
