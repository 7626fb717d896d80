/*
 * Keeps the subscriptions of a hot spot and calls them on a click. Add gives each entry a new id,
 * Remove matches by owner and operation, and Invoke walks a copy while checking the ids against
 * the live list.
 */
#include "game/rooms/event_button.h"

#include <algorithm>

#include "engine/callback_list.h"

namespace game {

void EventButton::ClickEvent::Add(ClickHandler h) {
  if (!h.fn) return;
  entries_.push_back({std::move(h), ++nextId_});
}

void EventButton::ClickEvent::Remove(const ClickHandler& h) {
  for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
    if (it->h.owner.Get() == h.owner.Get() && it->h.op == h.op) {
      // base() of a reverse iterator points one element further on, so it is advanced first to hit
      // the match itself.
      entries_.erase(std::next(it).base());
      return;
    }
  }
}

void EventButton::ClickEvent::Invoke(EventButton* sender) {
  // A handler may unsubscribe itself or others (a move hides the room).
  const std::vector<Entry> snapshot = entries_;
  for (const Entry& e : snapshot) {
    if (!e.h.owner) continue;
    const bool stillThere =
        std::any_of(entries_.begin(), entries_.end(), [&](const Entry& x) { return x.id == e.id; });
    // Skips a handler that an earlier one removed during this click. One added meanwhile is not in
    // the copy and waits for the next click.
    if (!stillThere) continue;
    // A throwing handler is reported and the remaining ones still run.
    try {
      e.h.fn(sender);
    } catch (...) {
      eng::ReportCallbackException("EventButton.Clicked");
    }
  }
  // Drops entries whose owner is gone; Count ignores them until then.
  std::erase_if(entries_, [](const Entry& e) { return !e.h.owner; });
}

std::size_t EventButton::ClickEvent::Count() const {
  return static_cast<std::size_t>(
      std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return static_cast<bool>(e.h.owner); }));
}

void EventButton::OnClicked() {
  if (Clicked.Empty()) return;
  Clicked.Invoke(this);
}

ESCAPE_COMPONENT(EventButton);

}  // namespace game
