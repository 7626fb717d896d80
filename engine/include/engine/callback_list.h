// Multicast callback lists of (subscriber, operation) pairs.
//
// Rules: the same pair may be added twice; Remove takes off its last
// occurrence. Invoke calls every pair subscribed when it began, even one an
// earlier handler of the same dispatch removed (so a handler subscribed twice
// runs twice and each run may remove one). Pairs whose subscriber has died
// are never called and are pruned.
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
    entries_.push_back({Handle<Object>(subscriber), key(op), [subscriber, op](Args... a) { (subscriber->*op)(a...); }});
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
    std::erase_if(entries_, [&](const Entry& e) { return !e.owner || e.owner.Get() == subscriber; });
  }

  void Invoke(Args... args) {
    std::vector<Entry> snapshot = entries_;
    for (auto& e : snapshot) {
      if (!e.owner) continue;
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
    std::function<void(Args...)> fn;
  };
  template <class Op>
  static std::string key(Op op) {
    return std::string(reinterpret_cast<const char*>(&op), sizeof(op));
  }
  std::vector<Entry> entries_;
};

}  // namespace eng
