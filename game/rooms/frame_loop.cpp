/*
 * Repeats the frames on an image with no exit of its own except for an empty list.
 */
#include "game/rooms/frame_loop.h"

#include "game/core/sound_manager.h"

namespace game {

// The list is held by value, so the caller's own may change or go away while the loop runs.
eng::Sequence FrameLoop(eng::Image* image, AnimeParameterList frames, bool playSounds) {
  if (frames.Empty()) co_return;
  while (true) {
    for (const AnimeParameter& frame : frames.Frames()) {
      if (image) image->sprite = frame.AnimeSprite;
      if (playSounds && !frame.Sound.empty()) SoundManager::Play(frame.Sound);
      co_await eng::Wait(frame.Duration);
    }
  }
}

}  // namespace game
