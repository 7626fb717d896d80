// The text-effect player: an animated reveal of a text element. Each
// animation shows the text one character (code point) at a time, with an
// optional pop of the node's scale while it reveals.
#pragma once

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/reflect.h"

namespace eng {

class Text;

struct TextEffect {
  float charInterval = 0.06f;  // seconds per revealed character
  float popScale = 1.0f;       // scale at the start, eased back to 1
  template <class D>
  static void describe(D& d) {
    d.name("TextEffect");
    d.field("charInterval", &TextEffect::charInterval);
    d.field("popScale", &TextEffect::popScale);
  }
};

class TextEffectPlayer : public Component {
 public:
  Handle<Text> text;  // empty: the text element of this node
  std::vector<TextEffect> animations{TextEffect{}};

  // Plays animation `index` (an index outside the list plays the default)
  // after `delay` seconds; the text shown is the element's text at the time
  // of the call. Playing again restarts.
  void Play(int index, float delay);
  bool IsPlaying() const { return playing_; }
  // Jumps to the end: the whole text shown.
  void Finish();

  void OnFrame(float dt) override;
  void OnDeactivate() override;

  template <class D>
  static void describe(D& d) {
    d.template base<Component>();
    d.field("text", &TextEffectPlayer::text);
    d.field("animations", &TextEffectPlayer::animations);
  }

 private:
  Text* target() const;
  std::string full_;
  std::vector<std::size_t> cuts_;  // byte offsets after each code point
  TextEffect effect_;
  float wait_ = 0, elapsed_ = 0;
  bool playing_ = false;
  Vec3 baseScale_{1, 1, 1};
};

}  // namespace eng
