// A short note that shows itself for a while and fades out (a tap on a
// locked card: "coming soon"). Its node starts hidden; taps pass through.
#pragma once

#include "engine/component.h"
#include "engine/reflect.h"

namespace game {

class TimedNote : public eng::Component {
 public:
  float seconds = 1.8f;  // shown in full, then a fade of fadeSeconds
  float fadeSeconds = 0.3f;

  // Shows the note from the start again (also while it is up).
  void Show();
  void OnFrame(float dt) override;
  float Remaining() const { return remaining_; }

  template <class D>
  static void describe(D& d) {
    d.template base<eng::Component>();
    d.field("seconds", &TimedNote::seconds);
    d.field("fadeSeconds", &TimedNote::fadeSeconds);
  }

 private:
  void setAlpha(float a);
  float remaining_ = 0;
};

}  // namespace game
