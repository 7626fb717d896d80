// The ads manager's completion lists. Subscribers are called in the order of
// subscription; Remove takes off the last occurrence of a pair. A dispatch
// calls every pair that was subscribed when it began, even one that an
// earlier handler of the same dispatch removed (so two subscriptions of one
// handler both run and each removes one). Pairs whose subscriber has died
// are never called and are pruned.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/callback_list.h"
#include "engine/engine.h"
#include "engine/object.h"

namespace game {

template <class... Args>
class AdsCallbackList {
 public:
  template <class T>
  void Add(T* subscriber, void (T::*op)(Args...)) {
    entries_.push_back({eng::Handle<eng::Object>(subscriber), key(op), [subscriber, op](Args... a) {
                          (subscriber->*op)(a...);
                        }});
  }
  template <class T>
  void Remove(T* subscriber, void (T::*op)(Args...)) {
    const std::string k = key(op);
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it)
      if (it->owner.Get() == subscriber && it->op == k) {
        entries_.erase(std::next(it).base());
        return;
      }
  }
  void RemoveAll(const eng::Object* subscriber) {
    std::erase_if(entries_, [&](const Entry& e) { return !e.owner || e.owner.Get() == subscriber; });
  }
  void Invoke(Args... args) {
    std::vector<Entry> snapshot = entries_;
    for (auto& e : snapshot) {
      if (!e.owner) continue;
      eng::Engine::Guard("ads callback", [&] { e.fn(args...); });
    }
    std::erase_if(entries_, [](const Entry& e) { return !e.owner; });
  }
  std::size_t Count() const {
    std::size_t n = 0;
    for (auto& e : entries_) n += e.owner ? 1 : 0;
    return n;
  }
  bool Empty() const { return Count() == 0; }

 private:
  struct Entry {
    eng::Handle<eng::Object> owner;
    std::string op;
    std::function<void(Args...)> fn;
  };
  template <class Op>
  static std::string key(Op op) {
    return std::string(reinterpret_cast<const char*>(&op), sizeof(op));
  }
  std::vector<Entry> entries_;
};

}  // namespace game
