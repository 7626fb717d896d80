/*
 * Reveals a text one character at a time while its scale eases from a pop size back to normal.
 * Play stores the full text and scale, OnFrame shows a growing prefix, and Finish puts both stored
 * values back.
 */
#include "engine/text_effect.h"

#include <algorithm>

#include "engine/node.h"
#include "engine/tween.h"
#include "engine/ui.h"

namespace eng {

// Scene files know it as EngineTextEffectPlayer (the game keeps its own small one).
ESCAPE_COMPONENT_NAMED(TextEffectPlayer, "EngineTextEffectPlayer");

Text* TextEffectPlayer::target() const {
  if (Text* t = text.Get()) return t;
  return NodePtr() ? GetNode().GetComponent<Text>() : nullptr;
}

void TextEffectPlayer::Play(int index, float delay) {
  Text* t = target();
  if (!t) return;
  // Ends a running effect first; otherwise the half-shown text and popped scale would be stored as
  // the originals.
  if (playing_) Finish();
  full_ = t->text;
  cuts_.clear();
  // Collects the byte offsets where UTF-8 characters end, so a cut never splits one. "aé" is three
  // bytes and gives the cuts 1 and 3.
  for (std::size_t i = 1; i <= full_.size(); ++i)
    if (i == full_.size() || (static_cast<unsigned char>(full_[i]) & 0xC0) != 0x80) cuts_.push_back(i);
  effect_ = index >= 0 && index < static_cast<int>(animations.size()) ? animations[index] : TextEffect{};
  wait_ = std::max(0.0f, delay);
  elapsed_ = 0;
  playing_ = true;
  baseScale_ = t->GetNode().scale;
  t->text.clear();
  if (effect_.popScale != 1.0f) t->GetNode().scale = baseScale_ * effect_.popScale;
}

void TextEffectPlayer::Finish() {
  if (!playing_) return;
  playing_ = false;
  if (Text* t = target()) {
    t->text = full_;
    t->GetNode().scale = baseScale_;
  }
}

void TextEffectPlayer::OnFrame(float dt) {
  if (!playing_) return;
  Text* t = target();
  if (!t) {
    playing_ = false;
    return;
  }
  // The frame that uses up the delay also returns, so its surplus time is not added to elapsed_.
  if (wait_ > 0) {
    wait_ -= dt;
    return;
  }
  elapsed_ += dt;
  const float interval = std::max(0.001f, effect_.charInterval);
  // The + 1 shows the first character on the first counted frame, and 1e-4 absorbs float rounding.
  // At interval 0.05 and elapsed 0.1, three characters show.
  const std::size_t shown = std::min(cuts_.size(), static_cast<std::size_t>(elapsed_ / interval + 1e-4f) + 1);
  t->text = shown ? full_.substr(0, cuts_[shown - 1]) : std::string();
  const float total = interval * static_cast<float>(cuts_.size());
  const float k = total > 0 ? std::min(1.0f, elapsed_ / total) : 1.0f;
  const float s = effect_.popScale + (1.0f - effect_.popScale) * Evaluate(Ease::OutQuad, k);
  t->GetNode().scale = baseScale_ * s;
  // The last of ten characters appears after nine intervals, when k is only 0.9; Finish then sets
  // the exact base scale.
  if (shown >= cuts_.size()) Finish();
}

// Leaves the whole text and normal scale behind when deactivated midway.
void TextEffectPlayer::OnDeactivate() { Finish(); }

}  // namespace eng
