/*
 * Walks the node list as a coroutine, with the index kept in its own frame or in the caller's
 * counter, which lets a later run go on from where an earlier one stopped.
 */
#include "game/rooms/show_in_turn.h"

namespace game {

eng::Sequence ShowInTurn(const std::vector<eng::Handle<eng::Node>>& nodes, TurnTiming timing, int* counter) {
  int own = 0;
  int& index = counter ? *counter : own;
  co_await eng::Wait(timing.firstWait);
  if (nodes.empty()) co_return;  // an endless loop over nothing would never wait
  for (;;) {
    // A finished single round over 3 nodes leaves the caller's counter at 3; the next run wraps it
    // to 0 here.
    if (index < 0 || index >= static_cast<int>(nodes.size())) index = 0;
    if (eng::Node* n = nodes[index].Get(); n && !n->ActiveSelf()) n->SetActive(true);
    ++index;
    if (index >= static_cast<int>(nodes.size())) {
      if (!timing.endless) co_return;
      index = 0;
      co_await eng::Wait(timing.rest);
    } else {
      co_await eng::Wait(timing.interval);
    }
  }
}

}  // namespace game
