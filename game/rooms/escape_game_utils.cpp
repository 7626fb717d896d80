/*
 * Builds frame lists from pictures; the one-argument form passes no times, so each frame gets the
 * default duration.
 */
#include "game/rooms/escape_game_utils.h"

namespace game {

AnimeParameterList EscapeGameUtils::CreateAnimeParam(const std::vector<eng::Sprite>& sprites) {
  return CreateAnimeParam(sprites, {});
}

AnimeParameterList EscapeGameUtils::CreateAnimeParam(const std::vector<eng::Sprite>& sprites,
                                                     const std::vector<float>& times) {
  AnimeParameterList list;
  for (std::size_t i = 0; i < sprites.size(); ++i) {
    AnimeParameter frame;
    frame.AnimeSprite = sprites[i];
    // Three pictures with the times {0.5, 1.0} get 0.5, 1.0 and 0.8.
    frame.Duration = i < times.size() ? times[i] : ANIME_FRAME_TIME;
    list.Add(frame);
  }
  return list;
}

}  // namespace game
