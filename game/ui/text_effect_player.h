// A small text-effect player: reveals a text element letter by letter, with
// a short pop of its scale. Stand-in until the services bring the full one;
// the clear dialog only needs Play(index, delay).
#pragma once

#include <string>

#include "engine/component.h"

namespace game {

class TextEffectPlayer : public eng::Component {
 public:
  float charactersPerSecond = 24;
  float popScale = 1.15f;

  void OnFrame(float dt) override;
  // Starts animation `index` (this player has one, index 0) after delay
  // seconds.
  void Play(int index, float delay);
  bool IsPlaying() const { return playing_; }
  int PlayCount() const { return playCount_; }

  template <class D>
  static void describe(D& d) {
    d.template base<eng::Component>();
    d.field("charactersPerSecond", &TextEffectPlayer::charactersPerSecond);
    d.field("popScale", &TextEffectPlayer::popScale);
  }

 private:
  void apply();
  std::string full_;
  bool playing_ = false;
  float time_ = 0;
  int playCount_ = 0;
};

}  // namespace game
