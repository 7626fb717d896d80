/*
 * Cycles through the frames on an image until stop answers true or the sequence is ended from
 * outside.
 */
#include "game/rooms/endless_frames.h"

#include <utility>

#include "game/core/sound_manager.h"

namespace game {

eng::Sequence PlayFramesEndlessly(eng::Image* image, const AnimeParameterList& frames, std::function<bool()> stop) {
  if (frames.Empty()) co_return;
  for (;;) {
    for (const AnimeParameter& frame : frames) {
      // Not asked during a wait, so a stop takes effect once the current frame's duration has
      // passed.
      if (stop && stop()) co_return;
      if (image) image->sprite = frame.AnimeSprite;
      if (!frame.Sound.empty()) SoundManager::Play(frame.Sound);
      co_await eng::Wait(frame.Duration);
    }
  }
}

}  // namespace game
