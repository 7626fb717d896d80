// A hot spot: a button element that only reports its clicks to its
// subscribers, in the order they subscribed. Sounds are the subscriber's.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/object.h"

namespace game {

class EventButton : public eng::Component {
 public:
  // A subscription: the subscriber and the operation, so that removing the
  // same pair finds it.
  struct ClickHandler {
    eng::Handle<eng::Object> owner;
    std::string op;
    std::function<void(EventButton*)> fn;

    template <class T>
    static ClickHandler Of(T* subscriber, void (T::*handler)(EventButton*)) {
      ClickHandler h;
      h.owner.Reset(subscriber);
      h.op = std::string(reinterpret_cast<const char*>(&handler), sizeof(handler));
      h.fn = [subscriber, handler](EventButton* b) { (subscriber->*handler)(b); };
      return h;
    }
  };

  class ClickEvent {
   public:
    void Add(ClickHandler h);
    void Remove(const ClickHandler& h);  // its last occurrence
    void Invoke(EventButton* sender);
    std::size_t Count() const;
    bool Empty() const { return Count() == 0; }

   private:
    struct Entry {
      ClickHandler h;
      unsigned long long id;
    };
    std::vector<Entry> entries_;
    unsigned long long nextId_ = 0;
  };

  ClickEvent Clicked;
  std::string clickSound;
  const std::string& ClickSound() const { return clickSound; }

  void OnClicked();

  template <class D>
  static void describe(D& d) {
    d.template base<eng::Component>();
    d.field("clickSound", &EventButton::clickSound);
    d.click("OnClicked", &EventButton::OnClicked);
  }
};

}  // namespace game
