/*
 * Changes values over time. StepAll advances the active tweens; each adds the frame's time to its
 * clock, eases the fraction done and hands it to its own apply. Start values are read on the first
 * step, not at creation, so a tween picks up whatever its target holds by then. A sequence is
 * itself a tween whose apply runs its parts, and a part is flagged so that StepAll leaves it to
 * the sequence. A tween whose target is gone ends without its completion callback.
 */
#include "engine/tween.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/node.h"
#include "engine/ui.h"

namespace eng {

float Evaluate(Ease e, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  constexpr float kPi = 3.14159265358979f;
  switch (e) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine: return std::sin(t * kPi / 2);
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1 - std::pow(1 - t, 3.0f);
    case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
  }
  // A value not listed above is treated as linear.
  return t;
}

// The first call decides how the tween ends and later calls do nothing, so the completion callback
// runs at most once.
void Tween::finish(bool runCallback) {
  if (finished_) return;
  finished_ = true;
  if (runCallback && onComplete_) {
    auto fn = std::move(onComplete_);  // a callback that kills this tween finds it finished
    onComplete_ = nullptr;
    Engine::Guard("tween callback", fn);
  }
}

// With complete set, the tween jumps to its end value and runs its callback. Otherwise it stops
// where it is and the callback is not run.
void Tween::Kill(bool complete) {
  if (finished_) return;
  if (complete && targetAlive()) {
    // A tween killed before its first step still needs begin: PathTween, for one, builds its line
    // there and would otherwise leave the node where it is.
    if (!begun_) {
      begun_ = true;
      begin();
    }
    // A sequence ignores the argument of apply and reads elapsed_, so the clock has to stand at
    // the end first.
    elapsed_ = duration_;
    apply(1.0f);
    finish(true);
  } else {
    finish(false);
  }
}

// Returns true while there is time left to run. A duration of zero is complete on the first step.
bool Tween::Advance(float dt) {
  if (finished_) return false;
  if (!targetAlive()) {
    finish(false);  // ends silently with its target
    return false;
  }
  if (!begun_) {
    begun_ = true;
    begin();
  }
  elapsed_ += dt;
  // Steps of 1/60 s summed in float fall just short of whole durations.
  float t = duration_ <= 0 ? 1.0f : std::min(1.0f, elapsed_ / duration_);
  // Anything above 0.9999 of the way counts as the end, so a one second tween finishes on its
  // sixtieth step and not on a sixty-first.
  if (t > 1.0f - 1e-4f) t = 1.0f;
  apply(Evaluate(ease_, t));
  if (finished_) return false;  // killed inside apply (a sequence callback)
  if (t >= 1.0f) {
    finish(true);
    return false;
  }
  return true;
}

// --- Sequence -----------------------------------------------------------

std::shared_ptr<TweenSequence> TweenSequence::Append(TweenPtr t) {
  // The new part starts where the latest-ending entry stops, which need not be the one added last:
  // after a 1 s Append and a 2 s Join it starts at 2.
  float end = 0;
  for (auto& e : entries_) end = std::max(end, e.start + (e.tween ? e.tween->Duration() : 0));
  lastStart_ = end;
  // Without this flag StepAll would advance the part as well, and it would run ahead of its
  // sequence.
  t->inSequence_ = true;
  entries_.push_back({end, t, nullptr});
  duration_ = std::max(duration_, end + t->Duration());
  ease_ = Ease::Linear;  // the sequence's own clock is linear; parts ease themselves
  return std::static_pointer_cast<TweenSequence>(shared_from_this());
}

// Starts t together with the last appended part, or at the end of the last interval if that came
// later. A callback appended in between does not move this point.
std::shared_ptr<TweenSequence> TweenSequence::Join(TweenPtr t) {
  t->inSequence_ = true;
  entries_.push_back({lastStart_, t, nullptr});
  duration_ = std::max(duration_, lastStart_ + t->Duration());
  ease_ = Ease::Linear;
  return std::static_pointer_cast<TweenSequence>(shared_from_this());
}

std::shared_ptr<TweenSequence> TweenSequence::AppendInterval(float seconds) {
  float end = 0;
  for (auto& e : entries_) end = std::max(end, e.start + (e.tween ? e.tween->Duration() : 0));
  duration_ = std::max(duration_, end + seconds);
  // An interval is an empty stretch: the next Append starts after it.
  entries_.push_back({end + seconds, nullptr, nullptr});
  lastStart_ = end + seconds;
  ease_ = Ease::Linear;
  return std::static_pointer_cast<TweenSequence>(shared_from_this());
}

// Places fn at the end of what has been added so far. It takes no time, so neither duration_ nor
// the start used by Join changes.
std::shared_ptr<TweenSequence> TweenSequence::AppendCallback(std::function<void()> fn) {
  float end = 0;
  for (auto& e : entries_) end = std::max(end, e.start + (e.tween ? e.tween->Duration() : 0));
  entries_.push_back({end, nullptr, std::move(fn)});
  ease_ = Ease::Linear;
  return std::static_pointer_cast<TweenSequence>(shared_from_this());
}

// Only unfinished parts count. One of them losing its target ends the whole sequence, while a part
// that is already done may lose its target without effect.
bool TweenSequence::targetAlive() const {
  for (auto& e : entries_)
    if (e.tween && !e.done && !e.tween->targetAlive()) return false;
  return true;
}

// Finds the nearest start of a waiting entry or end of a running one. At 0.5, with a part running
// from 0 to 1 and another starting at 1.5, the answer is 0.5.
float TweenSequence::TimeToNextEvent() const {
  float next = duration_ - elapsed_;
  for (const Entry& e : entries_) {
    if (e.done) continue;
    if (e.start > elapsed_) next = std::min(next, e.start - elapsed_);
    else if (e.tween) next = std::min(next, e.start + e.tween->duration_ - elapsed_);
  }
  return next;
}

void TweenSequence::apply(float) {
  // Runs the parts whose time has come, in order, each once to its end.
  auto self = shared_from_this();  // a callback may drop the last owner
  // The last step can carry elapsed_ past the end, so the time given to the parts is capped at the
  // sequence's length.
  const float now = std::min(elapsed_, duration_);
  for (std::size_t i = 0; i < entries_.size() && !finished_; ++i) {
    Entry& e = entries_[i];
    if (e.done || now < e.start) continue;
    if (e.callback) {
      // Marked done before the call so that it cannot run again. The function is copied because a
      // callback that appends to this sequence may move entries_ and destroy the stored one while
      // it runs.
      e.done = true;
      auto fn = e.callback;
      Engine::Guard("tween sequence callback", fn);
      continue;
    }
    if (!e.tween) {
      // An interval's marker has nothing to run; it is only there to be counted as an end time.
      e.done = true;
      continue;
    }
    Tween& t = *e.tween;
    const float local = now - e.start;
    // The part is moved up to the sequence's clock, not by the frame time. A part starting at 1.0
    // when now is 1.25 gets 0.25 as its first step.
    const float step = local - t.elapsed_;
    if (!t.Advance(step > 0 ? step : 0.0f) || local >= t.duration_ - 1e-4f) {
      // The sequence's clock says the part is over while the part's own may lack a sliver, so it
      // is completed here to reach its end value and run its callback.
      if (t.IsActive()) t.Kill(true);
      e.done = true;
    }
  }
}

// --- Concrete tweens ------------------------------------------------------

namespace {

// Moves one property from the value found in begin to to_. The accessors are plain function
// pointers, so the lambdas passed in cannot capture anything.
template <class Target, class V>
class PropertyTween : public Tween {
 public:
  using Get = V (*)(Target&);
  using Set = void (*)(Target&, V);
  PropertyTween(Target* t, V to, float d, Get g, Set s) : target_(t), to_(to), get_(g), set_(s) { duration_ = d; }

 protected:
  bool targetAlive() const override { return target_.Get() != nullptr; }
  // There is no null check here because Advance and Kill both test targetAlive before they call
  // begin.
  void begin() override { from_ = get_(*target_.Get()); }
  void apply(float k) override {
    if (auto* t = target_.Get()) set_(*t, Lerp(from_, to_, k));
  }

 private:
  Handle<Target> target_;
  V from_{}, to_;
  Get get_;
  Set set_;
};

// Moves a node along a smooth curve by distance travelled, so that with linear easing the speed
// stays even however unevenly the points are spaced.
class PathTween : public Tween {
 public:
  PathTween(Node* n, std::vector<Vec3> pts, float d, int sub) : node_(n), points_(std::move(pts)), sub_(sub) {
    duration_ = d;
  }

 protected:
  bool targetAlive() const override { return node_.Get() != nullptr; }
  void begin() override {
    std::vector<Vec3> pts;
    // The node's position at the first step becomes the start of the curve, so the caller lists
    // only the points still to be visited.
    pts.push_back(node_->position);
    pts.insert(pts.end(), points_.begin(), points_.end());
    line_ = CatmullRomPolyline(pts, sub_);
    // lengths_[i] is the distance along the line up to point i. It never decreases, which the
    // binary search in apply depends on.
    lengths_.assign(line_.size(), 0);
    for (std::size_t i = 1; i < line_.size(); ++i) lengths_[i] = lengths_[i - 1] + (line_[i] - line_[i - 1]).Length();
  }
  void apply(float k) override {
    Node* n = node_.Get();
    if (!n || line_.empty()) return;
    const float total = lengths_.back();
    // All points coincide, so there is no distance to divide by.
    if (total <= 0) {
      n->position = line_.back();
      return;
    }
    const float d = k * total;
    auto it = std::lower_bound(lengths_.begin(), lengths_.end(), d);
    // The lower bound of 1 keeps i - 1 valid when d is 0. With lengths 0, 2, 6 and k = 0.5, d is
    // 3, i is 2 and f is (3 - 2) / 4 = 0.25.
    std::size_t i = std::clamp<std::size_t>(it - lengths_.begin(), 1, line_.size() - 1);
    const float seg = lengths_[i] - lengths_[i - 1];
    const float f = seg > 0 ? (d - lengths_[i - 1]) / seg : 1.0f;
    n->position = eng::Lerp(line_[i - 1], line_[i], std::clamp(f, 0.0f, 1.0f));
  }

 private:
  Handle<Node> node_;
  std::vector<Vec3> points_;
  int sub_;
  std::vector<Vec3> line_;
  std::vector<float> lengths_;
};

// Passes a changing number to a function. The owner is used only to end the tween when it goes
// away, and since the start value is given, begin is not overridden.
class ValueTween : public Tween {
 public:
  ValueTween(Object* owner, float from, float to, float d, std::function<void(float)> fn)
      : owner_(owner), from_(from), to_(to), fn_(std::move(fn)) {
    duration_ = d;
  }

 protected:
  bool targetAlive() const override { return owner_.Get() != nullptr; }
  void apply(float k) override { fn_(from_ + (to_ - from_) * k); }

 private:
  Handle<Object> owner_;
  float from_, to_;
  std::function<void(float)> fn_;
};

}  // namespace

// Returns a line through all the given points with extra points between them: n points give (n -
// 1) * subdivisions + 1, so 3 points with 4 subdivisions make 9.
std::vector<Vec3> CatmullRomPolyline(const std::vector<Vec3>& p, int subdivisions) {
  std::vector<Vec3> out;
  if (p.empty()) return out;
  if (p.size() == 1 || subdivisions < 1) return p;
  out.push_back(p[0]);
  for (std::size_t i = 0; i + 1 < p.size(); ++i) {
    // The curve needs a neighbour on either side of a segment; at both ends the end point itself
    // stands in for the missing one.
    const Vec3 p0 = i == 0 ? p[0] : p[i - 1];
    const Vec3 p1 = p[i], p2 = p[i + 1];
    const Vec3 p3 = i + 2 < p.size() ? p[i + 2] : p[i + 1];
    // Starts at 1 because t = 0 would repeat the point where the previous segment ended; t = 1
    // lands on p2.
    for (int s = 1; s <= subdivisions; ++s) {
      const float t = static_cast<float>(s) / subdivisions, t2 = t * t, t3 = t2 * t;
      auto c = [&](float a, float b, float cc, float d) {
        return 0.5f * (2 * b + (-a + cc) * t + (2 * a - 5 * b + 4 * cc - d) * t2 + (-a + 3 * b - 3 * cc + d) * t3);
      };
      out.push_back({c(p0.x, p1.x, p2.x, p3.x), c(p0.y, p1.y, p2.y, p3.y), c(p0.z, p1.z, p2.z, p3.z)});
    }
  }
  return out;
}

// Creating a tween through the methods below is enough to start it. The list shares ownership, so
// the caller need not keep the pointer.
void Tweens::Add(TweenPtr t) { active_.push_back(std::move(t)); }

TweenPtr Tweens::Fade(PanelGroup* g, float to, float d) {
  auto t = std::make_shared<PropertyTween<PanelGroup, float>>(
      g, to, d, [](PanelGroup& x) { return x.alpha; }, [](PanelGroup& x, float v) { x.alpha = v; });
  Add(t);
  return t;
}
TweenPtr Tweens::ColorTo(Image* img, Color to, float d) {
  auto t = std::make_shared<PropertyTween<Image, Color>>(
      img, to, d, [](Image& x) { return x.color; }, [](Image& x, Color v) { x.color = v; });
  Add(t);
  return t;
}
TweenPtr Tweens::AlphaTo(Image* img, float to, float d) {
  auto t = std::make_shared<PropertyTween<Image, float>>(
      img, to, d, [](Image& x) { return x.color.a; }, [](Image& x, float v) { x.color.a = v; });
  Add(t);
  return t;
}
TweenPtr Tweens::Move(Node* n, Vec3 to, float d) {
  auto t = std::make_shared<PropertyTween<Node, Vec3>>(
      n, to, d, [](Node& x) { return x.position; }, [](Node& x, Vec3 v) { x.position = v; });
  Add(t);
  return t;
}
TweenPtr Tweens::MoveX(Node* n, float to, float d) {
  auto t = std::make_shared<PropertyTween<Node, float>>(
      n, to, d, [](Node& x) { return x.position.x; }, [](Node& x, float v) { x.position.x = v; });
  Add(t);
  return t;
}
TweenPtr Tweens::MoveY(Node* n, float to, float d) {
  auto t = std::make_shared<PropertyTween<Node, float>>(
      n, to, d, [](Node& x) { return x.position.y; }, [](Node& x, float v) { x.position.y = v; });
  Add(t);
  return t;
}
TweenPtr Tweens::ScaleTo(Node* n, Vec3 to, float d) {
  auto t = std::make_shared<PropertyTween<Node, Vec3>>(
      n, to, d, [](Node& x) { return x.scale; }, [](Node& x, Vec3 v) { x.scale = v; });
  Add(t);
  return t;
}
TweenPtr Tweens::ScaleTo(Node* n, float uniform, float d) { return ScaleTo(n, Vec3{uniform, uniform, uniform}, d); }
TweenPtr Tweens::Path(Node* n, std::vector<Vec3> points, float d, int sub) {
  auto t = std::make_shared<PathTween>(n, std::move(points), d, sub);
  Add(t);
  return t;
}
TweenPtr Tweens::Value(Object* owner, float from, float to, float d, std::function<void(float)> fn) {
  auto t = std::make_shared<ValueTween>(owner, from, to, d, std::move(fn));
  Add(t);
  return t;
}
std::shared_ptr<TweenSequence> Tweens::NewSequence() {
  auto s = std::make_shared<TweenSequence>();
  Add(s);
  return s;
}

// Parts are left out because their sequence already accounts for them. With nothing sooner, the
// answer is max.
float Tweens::TimeToNextEvent(float max) const {
  float next = max;
  for (const TweenPtr& t : active_)
    if (t->IsActive() && !t->inSequence_) next = std::min(next, t->TimeToNextEvent());
  return next;
}

void Tweens::StepAll(float dt) {
  // New tweens created by callbacks start stepping next frame.
  const std::size_t n = active_.size();
  for (std::size_t i = 0; i < n; ++i) {
    // The pointer is copied because a callback may add tweens and move active_, and the tween must
    // outlive its own Advance.
    TweenPtr t = active_[i];
    if (t->inSequence_) {  // owned and stepped by its sequence
      continue;
    }
    t->Advance(dt);
  }
  // Removal waits until the loop is over so the indices stay valid. Parts of a sequence leave the
  // list too and live on through its entries.
  std::erase_if(active_, [](const TweenPtr& t) { return !t->IsActive() || t->inSequence_; });
}

}  // namespace eng
