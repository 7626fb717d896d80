#include "engine/input.h"

#include <algorithm>

#include "engine/ui.h"

namespace eng {

Button* Input::PressedButton() const { return pressed_.Get(); }

void Input::FingerDown(long long id) {
  if (std::find(fingers_.begin(), fingers_.end(), id) == fingers_.end()) fingers_.push_back(id);
}

void Input::FingerUp(long long id) { std::erase(fingers_, id); }

void Input::Process(const std::function<void()>& afterClick) {
  backThisFrame_ = backQueued_;
  backQueued_ = false;
  const bool reveal = revealKey_ || fingers_.size() >= 2;
  if (reveal && !revealHeld_) {
    if (Button* b = pressed_.Get()) b->pressed = false;
    pressed_.Reset();
  }
  revealHeld_ = reveal;
  auto events = std::move(queue_);
  queue_.clear();
  for (auto& e : events) {
    pointer_ = e.position;
    switch (e.kind) {
      case PointerEvent::Kind::Down: {
        down_ = true;
        if (auto* old = pressed_.Get()) old->pressed = false;
        HitResult r = HitTest(e.position);
        pressed_.Reset(r.button);
        if (r.button) r.button->pressed = true;
        break;
      }
      case PointerEvent::Kind::Up: {
        down_ = false;
        Button* b = pressed_.Get();
        pressed_.Reset();
        if (!b) break;
        b->pressed = false;
        // A click is a press and a release on the same button.
        HitResult r = HitTest(e.position);
        if (r.button == b) {
          b->Click();
          if (afterClick) afterClick();
        }
        break;
      }
      case PointerEvent::Kind::Move: {
        if (Button* b = pressed_.Get()) b->pressed = HitTest(e.position).button == b;
        break;
      }
    }
  }
}

}  // namespace eng
