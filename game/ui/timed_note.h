// A short note that shows itself for a while and fades out (a tap on a
// locked card: "coming soon"; a stage's opening caption). Its node starts
// hidden; taps pass through. With showOnActivate, whatever shows the node
// starts the note (a room showing its caption with its opening).
#pragma once

#include "engine/component.h"
#include "engine/reflect.h"

namespace game {

class TimedNote : public eng::Component {
 public:
  float seconds = 1.8f;  // shown in full, then a fade of fadeSeconds
  float fadeSeconds = 0.3f;
  bool showOnActivate = false;

  // Shows the note from the start again (also while it is up).
  void Show();
  void OnActivate() override;
  void OnFrame(float dt) override;
  float Remaining() const { return remaining_; }

  template <class D>
  static void describe(D& d) {
    d.template base<eng::Component>();
    d.field("seconds", &TimedNote::seconds);
    d.field("fadeSeconds", &TimedNote::fadeSeconds);
    d.field("showOnActivate", &TimedNote::showOnActivate);
  }

 private:
  void setAlpha(float a);
  float remaining_ = 0;
};

}  // namespace game
