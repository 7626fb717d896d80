// Tweens: values driven over time on the fixed frame step.
//
// Rules:
// - The default easing is Ease::OutQuad (fast start, gentle stop).
// - Start values are read when a tween starts (for a tween in a sequence:
//   when its turn comes), so a path starts at the current position.
// - A tween keeps running while its node is hidden; it ends silently (no
//   callback) when its target dies.
// - Two tweens may drive one property at once; the later-created one writes
//   last in a frame.
// - Kill(false) stops without callback; Kill(true) jumps to the end and runs
//   the completion callback. Kill is safe on a finished tween and inside the
//   tween's own callback.
// - Completion callbacks are guarded: an exception is logged, not raised.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/math.h"
#include "engine/object.h"

namespace eng {

class Node;
class Image;
class PanelGroup;

enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
};
float Evaluate(Ease e, float t);
constexpr Ease kDefaultEase = Ease::OutQuad;

class Tween : public std::enable_shared_from_this<Tween> {
 public:
  virtual ~Tween() = default;
  std::shared_ptr<Tween> SetEase(Ease e) {
    ease_ = e;
    return shared_from_this();
  }
  std::shared_ptr<Tween> OnComplete(std::function<void()> fn) {
    onComplete_ = std::move(fn);
    return shared_from_this();
  }
  void Kill(bool complete = false);
  bool IsActive() const { return !finished_; }
  float Duration() const { return duration_; }
  float Elapsed() const { return elapsed_; }

  // Advances by dt. Returns false when the tween has ended.
  bool Advance(float dt);
  // Seconds until something of the tween happens that others may see
  // before its end: its end, or for a sequence the next part's start or end.
  virtual float TimeToNextEvent() const { return duration_ - elapsed_; }

 protected:
  friend class TweenSequence;
  friend class Tweens;
  virtual bool targetAlive() const { return true; }
  virtual void begin() {}
  virtual void apply(float easedT) = 0;
  void finish(bool runCallback);

  float duration_ = 0;
  float elapsed_ = 0;
  Ease ease_ = kDefaultEase;
  bool begun_ = false;
  bool finished_ = false;
  bool inSequence_ = false;
  std::function<void()> onComplete_;
};
using TweenPtr = std::shared_ptr<Tween>;

// Append places a tween after everything so far; Join runs it together with
// the previous appended one; AppendInterval waits; AppendCallback calls.
class TweenSequence : public Tween {
 public:
  std::shared_ptr<TweenSequence> Append(TweenPtr t);
  std::shared_ptr<TweenSequence> Join(TweenPtr t);
  std::shared_ptr<TweenSequence> AppendInterval(float seconds);
  std::shared_ptr<TweenSequence> AppendCallback(std::function<void()> fn);
  float TimeToNextEvent() const override;

 protected:
  bool targetAlive() const override;
  void apply(float easedT) override;

 private:
  struct Entry {
    float start;
    TweenPtr tween;
    std::function<void()> callback;
    bool done = false;
  };
  std::vector<Entry> entries_;
  float lastStart_ = 0;
};

class Tweens {
 public:
  // Each factory creates a running tween (stepped from the next frame).
  TweenPtr Fade(PanelGroup* group, float to, float duration);
  TweenPtr ColorTo(Image* image, Color to, float duration);
  // The image's opacity alone (its colour stays): a fade of one picture.
  TweenPtr AlphaTo(Image* image, float to, float duration);
  TweenPtr Move(Node* node, Vec3 to, float duration);  // local position
  TweenPtr MoveX(Node* node, float to, float duration);
  TweenPtr MoveY(Node* node, float to, float duration);
  TweenPtr ScaleTo(Node* node, Vec3 to, float duration);
  TweenPtr ScaleTo(Node* node, float uniform, float duration);  // the same on all axes
  // Catmull-Rom path through points (local positions), starting at the
  // node's current position, with `subdivisions` samples per segment; speed
  // is constant along the path before easing.
  TweenPtr Path(Node* node, std::vector<Vec3> points, float duration, int subdivisions = 10);
  // A plain value from..to handed to fn each frame, alive while owner lives.
  TweenPtr Value(Object* owner, float from, float to, float duration, std::function<void(float)> fn);
  std::shared_ptr<TweenSequence> NewSequence();

  void Add(TweenPtr t);     // factories call it; a sequence's parts are not added
  void StepAll(float dt);   // frame stage 6
  std::size_t ActiveCount() const { return active_.size(); }
  // Seconds until the first active tween's next event (max when none runs).
  float TimeToNextEvent(float max) const;
  void Clear() { active_.clear(); }

 private:
  std::vector<TweenPtr> active_;
};

// Catmull-Rom sampling used by Path (exposed for tests): the polyline through
// points with `subdivisions` samples per segment, first and last included.
std::vector<Vec3> CatmullRomPolyline(const std::vector<Vec3>& points, int subdivisions);

}  // namespace eng
