// Objects that can die while others still refer to them, and the handles
// that read as null from the moment their target is destroyed.
//
// Every node and component is an Object. A Handle<T> keeps a weak link to
// the object's life token: once the object is destroyed (or its scene is
// unloaded) every handle to it reads as null. Singleton slots, callback
// subscribers, tween targets and service listeners all hold Handles, never
// raw pointers, so nothing ever calls into a dead object.
#pragma once

#include <memory>
#include <type_traits>

namespace eng {

struct ObjectLife {
  bool alive = true;
};

class Object {
 public:
  Object() : life_(std::make_shared<ObjectLife>()) {}
  virtual ~Object() { life_->alive = false; }
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  bool IsAlive() const { return life_->alive; }
  const std::shared_ptr<ObjectLife>& Life() const { return life_; }

 protected:
  // Called when destruction begins, before hooks of dependants could observe
  // a half-destroyed object.
  void MarkDead() { life_->alive = false; }

 private:
  std::shared_ptr<ObjectLife> life_;
};

template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target) { Reset(target); }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Handle(const Handle<U>& other) {
    Reset(other.Get());
  }

  void Reset(T* target = nullptr) {
    ptr_ = target;
    life_ = target ? static_cast<const Object*>(target)->Life() : nullptr;
  }

  T* Get() const {
    auto life = life_.lock();
    return life && life->alive ? ptr_ : nullptr;
  }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  // True when the handle was given a target at all (even a dead one).
  bool WasSet() const { return ptr_ != nullptr; }
  friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }

 private:
  T* ptr_ = nullptr;
  std::weak_ptr<ObjectLife> life_;
};

}  // namespace eng
