// Shows scene nodes one after another on a timer: puffs, notes or bubbles
// that each carry their own motion and hide themselves when it ends.
#pragma once

#include <vector>

#include "engine/node.h"
#include "engine/object.h"
#include "engine/sequence.h"

namespace game {

struct TurnTiming {
  float firstWait = 0.5f;  // before the first node
  float interval = 1.0f;   // between two nodes of a round
  float rest = 0.0f;       // after the last node, before the next round
  bool endless = false;    // false: the routine ends with the last node
};

// From firstWait on: shows the node at the index, advances the index, and
// waits. An endless routine sets the index back to 0 after the last node and
// rests; a single round ends as its last node is shown. Showing a node that
// is still shown changes nothing. index, when given, is the caller's counter
// (a field the caller resets); without it the routine counts from 0. nodes
// and index must outlive the routine: they are fields of the component that
// runs it.
eng::Sequence ShowInTurn(const std::vector<eng::Handle<eng::Node>>& nodes, TurnTiming timing, int* index = nullptr);

}  // namespace game
