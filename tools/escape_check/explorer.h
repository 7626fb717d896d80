// Headless exploration of a stage from a fresh save: every visible, tappable
// hot spot, arrow, slot and close-up button with each possible selected item,
// and each puzzle's solution, breadth first so that every state is reached by
// its shortest tap sequence.
//
// A state is everything that changes what a tap does: the saved lists, the
// current room, the open close-up and the selection beside it, the dial
// positions and the entered order presses, and the set of buttons that can
// be tapped (which shows in-memory room state such as an opened lid). Each
// action sets the selection it needs, so the selection outside a close-up
// needs no place in the key (see keyOf). States are restored from a snapshot
// (which also holds the previous room, the selection and the input-reset
// bits); when the snapshot does not give the same state back (in-memory room
// state that only a tap makes), the parent is restored and the last action
// replayed.
//
// States are grouped by save state (saved lists and puzzle inputs); all
// states of a save state are expanded together, and the moves to other save
// states are then chosen: one of them alone when it is independent of the
// others (partial-order reduction, see chooseMove), all of them otherwise.
// The shortest tap sequences are computed on the explored graph afterwards.
//
// Dials and order buttons are entered with the puzzle's answer only, and a
// sort plate is given the item its answer wants or emptied; the soak
// (--monkey) taps them at random.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/test_driver.h"
#include "tools/escape_check/check.h"
#include "tools/escape_check/report.h"
#include "tools/escape_check/static_checks.h"

namespace escape_check {

struct HintCase {
  int id = 0;
  std::size_t states = 0;  // states in which the selector returned it
  StateReport first;       // the shortest of them
};

// A tap (or the taps of one action) that made steps, from an explored
// state: the evidence the puzzle chart is drawn from. Taps that make the
// same steps from the same save state with the same hints are one witness.
struct StepWitness {
  int fromSave = -1;        // index into ExploreOutcome::progress
  std::vector<int> made;    // steps made (see steps.h), sorted
  int hintBefore = -1;      // index into ExploreOutcome::hintResults, -1: no selector
  int hintAfter = -1;
  long dist = 0;            // taps from the start to the state it was made in
};

struct ExploreOutcome {
  PlayFacts facts;
  std::map<int, HintCase> hints;  // by text id
  // For the puzzle chart.
  std::vector<std::vector<int>> progress;  // per save state: the steps done
  std::vector<StepWitness> witnesses;
  std::vector<std::vector<int>> hintResults;
  std::vector<int> goalPath;  // save states along the shortest path to the goal
  std::set<int> keptSteps;    // steps made by moves the reduction followed alone
  // For each such step, the save states where it was followed alone (one
  // state of each): only from there can a path that never makes it differ
  // from the explored ones.
  std::map<int, std::vector<StartState>> keptAt;
  // States in which a pick-up found every slot taken, the first of them, and
  // with slotOrders the items whose pick-ups were explored in every order.
  std::size_t fullSlotStates = 0;
  StateReport firstFullSlots;
  std::set<int> fullSlotItems;
};

// Plays the scene already chosen in options on driver (which must be fresh).
ExploreOutcome Explore(const Options& options, eng::TestDriver& driver, Report& report);

}  // namespace escape_check
