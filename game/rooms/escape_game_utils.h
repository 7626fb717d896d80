// Shared constants and the frame-list builders.
#pragma once

#include <vector>

#include "engine/reflect.h"
#include "engine/sequence.h"
#include "game/rooms/anime_parameter.h"

namespace game {

class EscapeGameUtils {
 public:
  EscapeGameUtils() = delete;
  static constexpr float ANIME_FRAME_TIME = 0.8f;
  static constexpr const char* GDPR_CONSENT = "GDPR_CONSENT";
  // The consent dialog, ending when the player has closed it (game/ui/consent_flow.cpp).
  static eng::Sequence ShowGDPRConsentDialogAndWait();

  // One frame per picture, ANIME_FRAME_TIME each, silent.
  static AnimeParameterList CreateAnimeParam(const std::vector<eng::Sprite>& sprites);
  // One frame per picture with the duration at the same position (extra
  // pictures without a time get ANIME_FRAME_TIME rather than reading past
  // the end).
  static AnimeParameterList CreateAnimeParam(const std::vector<eng::Sprite>& sprites, const std::vector<float>& times);
};

}  // namespace game
