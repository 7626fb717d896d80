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
  // Until a click runs game code, nothing can change what lies under a
  // point: a press and a release at one point in one frame (a tap) need one
  // hit test.
  bool known = false;
  Vec2 knownAt{};
  Button* knownButton = nullptr;
  auto buttonAt = [&](Vec2 p) {
    if (!known || knownAt.x != p.x || knownAt.y != p.y) {
      knownButton = HitTest(p).button;
      knownAt = p;
      known = true;
    }
    return knownButton;
  };
  for (auto& e : events) {
    pointer_ = e.position;
    switch (e.kind) {
      case PointerEvent::Kind::Down: {
        down_ = true;
        if (auto* old = pressed_.Get()) old->pressed = false;
        Button* hit = buttonAt(e.position);
        pressed_.Reset(hit);
        if (hit) hit->pressed = true;
        break;
      }
      case PointerEvent::Kind::Up: {
        down_ = false;
        Button* b = pressed_.Get();
        pressed_.Reset();
        if (!b) break;
        b->pressed = false;
        // A click is a press and a release on the same button.
        if (buttonAt(e.position) == b) {
          known = false;
          b->Click();
          if (afterClick) afterClick();
        }
        break;
      }
      case PointerEvent::Kind::Move: {
        if (Button* b = pressed_.Get()) b->pressed = buttonAt(e.position) == b;
        break;
      }
    }
  }
}

}  // namespace eng
