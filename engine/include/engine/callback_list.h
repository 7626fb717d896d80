// Multicast callback lists of (subscriber, operation) pairs.
//
// Rules: the same pair may be added twice; Remove takes off its last
// occurrence. Invoke works on a snapshot, so a handler may unsubscribe
// itself or others; pairs whose subscriber has died are skipped (and pruned).
// Exceptions escaping a handler are caught and logged by the caller's
// context (see Engine::Guard); a failing handler does not stop the others.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/object.h"

namespace eng {

void ReportCallbackException(const char* where);

template <class... Args>
class CallbackList {
 public:
  // op identifies the operation so that Remove can find the same pair: use
  // the member-function pointer overload whenever possible.
  template <class T>
  void Add(T* subscriber, void (T::*op)(Args...)) {
    entries_.push_back({Handle<Object>(subscriber), key(op), ++nextId_,
                        [subscriber, op](Args... a) { (subscriber->*op)(a...); }});
  }
  template <class T>
  void Remove(T* subscriber, void (T::*op)(Args...)) {
    const std::string k = key(op);
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
      if (it->owner.Get() == subscriber && it->op == k) {
        entries_.erase(std::next(it).base());
        return;
      }
    }
  }
  // Removes every pair of a subscriber (used at its destruction).
  void RemoveAll(const Object* subscriber) {
    std::erase_if(entries_, [&](const Entry& e) { return e.owner.Get() == subscriber; });
  }

  void Invoke(Args... args) {
    std::vector<Entry> snapshot = entries_;
    for (auto& e : snapshot) {
      if (!e.owner) continue;
      // Skip pairs removed by an earlier handler of this dispatch.
      if (!contains(e)) continue;
      try {
        e.fn(args...);
      } catch (...) {
        ReportCallbackException("callback");
      }
    }
    std::erase_if(entries_, [](const Entry& e) { return !e.owner; });
  }

  std::size_t Count() const {
    std::size_t n = 0;
    for (auto& e : entries_) n += e.owner ? 1 : 0;
    return n;
  }
  bool Empty() const { return Count() == 0; }
  void Clear() { entries_.clear(); }

 private:
  struct Entry {
    Handle<Object> owner;
    std::string op;
    unsigned long long id;
    std::function<void(Args...)> fn;
  };
  template <class Op>
  static std::string key(Op op) {
    return std::string(reinterpret_cast<const char*>(&op), sizeof(op));
  }
  bool contains(const Entry& e) const {
    for (auto& x : entries_)
      if (x.id == e.id) return true;
    return false;
  }
  std::vector<Entry> entries_;
  unsigned long long nextId_ = 0;
};

}  // namespace eng
