// Pointer and back-key input. Mouse and touch are one pointer. Events are
// queued by a back end (or a play script) and handled at the start of the
// next frame: a press on a button and a release on the same button is a
// click.
//
// The reveal gesture (for a view that shows what can be tapped): the reveal
// key held, or two or more fingers on the screen. When it begins, a press
// in progress is let go without a click, so the first finger of two taps
// nothing.
#pragma once

#include <functional>
#include <vector>

#include "engine/math.h"
#include "engine/object.h"

namespace eng {

class Button;

struct PointerEvent {
  enum class Kind { Down, Up, Move } kind;
  Vec2 position;  // canvas coordinates
};

class Input {
 public:
  void Post(PointerEvent e) { queue_.push_back(e); }
  void PostTap(Vec2 p) {
    Post({PointerEvent::Kind::Down, p});
    Post({PointerEvent::Kind::Up, p});
  }
  void PressBack() { backQueued_ = true; }
  void SetRevealKey(bool held) { revealKey_ = held; }
  void FingerDown(long long id);
  void FingerUp(long long id);
  // As of the frame being handled.
  bool RevealHeld() const { return revealHeld_; }
  // True during the frame in which the back key was pressed.
  bool BackPressed() const { return backThisFrame_; }
  Vec2 PointerPosition() const { return pointer_; }
  bool PointerDown() const { return down_; }
  Button* PressedButton() const;

  // Frame stage 2. afterClick runs after each click's handlers returned
  // (the engine writes what the tap changed there).
  void Process(const std::function<void()>& afterClick = {});
  // Nothing posted for the next frame.
  bool Idle() const { return queue_.empty() && !backQueued_; }

 private:
  std::vector<PointerEvent> queue_;
  bool backQueued_ = false;
  bool backThisFrame_ = false;
  bool down_ = false;
  bool revealKey_ = false, revealHeld_ = false;
  std::vector<long long> fingers_;
  Vec2 pointer_{};
  Handle<Button> pressed_;
};

}  // namespace eng
