// The one way to play a named sound: a sound triggered again while it plays
// starts over instead of overlapping.
#pragma once

#include <string>

namespace game {

class SoundManager {
 public:
  SoundManager() = delete;
  // Empty name: nothing. Otherwise stop every instance of it, then play it
  // once at full volume.
  static void Play(const std::string& soundType);
};

}  // namespace game
