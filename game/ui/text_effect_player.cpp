#include "game/ui/text_effect_player.h"

#include <algorithm>

#include "engine/node.h"
#include "engine/ui.h"

namespace game {

namespace {
// Number of bytes of the first n UTF-8 characters of s.
std::size_t Utf8Prefix(const std::string& s, std::size_t n) {
  std::size_t i = 0;
  while (i < s.size() && n > 0) {
    ++i;
    while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
    --n;
  }
  return i;
}
std::size_t Utf8Length(const std::string& s) {
  return static_cast<std::size_t>(
      std::count_if(s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}
}  // namespace

void TextEffectPlayer::Play(int index, float delay) {
  auto* t = GetNode().GetComponent<eng::Text>();
  if (!t || index != 0) return;
  // Between plays the element holds the whole text (it may have been
  // switched to another language); mid-play it holds a part.
  if (!playing_) full_ = t->text;
  playing_ = true;
  time_ = -std::max(0.0f, delay);
  ++playCount_;
  apply();
}

void TextEffectPlayer::OnFrame(float dt) {
  if (!playing_) return;
  time_ += dt;
  apply();
}

void TextEffectPlayer::apply() {
  auto* t = GetNode().GetComponent<eng::Text>();
  if (!t) return;
  // A text that its tables fill once it is first shown (on the frame after
  // the dialog opened) is taken up then.
  if (full_.empty()) full_ = t->text;
  const std::size_t total = Utf8Length(full_);
  const float shown = std::max(0.0f, time_) * std::max(1.0f, charactersPerSecond);
  const std::size_t count = std::min<std::size_t>(total, static_cast<std::size_t>(shown));
  t->text = full_.substr(0, Utf8Prefix(full_, count));
  // A small pop while the letters come in, settling back to full size.
  const float progress = total ? static_cast<float>(count) / static_cast<float>(total) : 1.0f;
  const float s = 1.0f + (popScale - 1.0f) * (1.0f - progress);
  GetNode().scale = {s, s, 1};
  if (count >= total && time_ >= 0 && (total > 0 || time_ > 0)) {
    playing_ = false;
    GetNode().scale = {1, 1, 1};
  }
}

ESCAPE_COMPONENT(TextEffectPlayer);

}  // namespace game
