// The checker's findings for one stage scene, as a readable report or JSON.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace escape_check {

struct Finding {
  std::string check;    // "load", "sprite", "sound", "room", "item", "text", "dial", "use", ...
  std::string where;    // node path or file
  std::string message;  // what is wrong, said so that it can be fixed
};

// A state of the stage reached during exploration, with the shortest tap
// sequence from a fresh save that leads to it.
struct StateReport {
  std::string room;
  std::string closeUp;   // item whose close-up is open, or ""
  std::string selected;  // selected item, or ""
  std::vector<std::string> held;
  std::vector<std::string> taps;
  std::string note;  // for hint findings: the ids returned
};

struct MonkeyReport {
  bool ran = false;
  unsigned seed = 0;
  double minutes = 0;
  std::size_t taps = 0;
  std::size_t restarts = 0;
  std::vector<Finding> violations;
};

// The puzzle chart: each step with the steps that come before it on every
// path to it, reduced to the direct ones.
struct ChartStep {
  int step = 0;             // steps.h; a merged node lists its steps in also
  std::vector<int> also;    // steps always made in the same tap
  std::string name;         // what the player sees
  std::vector<int> before;  // direct necessary predecessors (steps)
  int hint = -1;            // hint id of the selector step that covers it
  bool covered = false;     // making it changes what the selector says
  bool leadsToGoal = false;
};

struct ChartReport {
  bool drawn = false;
  std::string file;
  std::vector<ChartStep> steps;
  std::vector<std::pair<int, int>> pairs;  // every (predecessor, step), before the reduction
  std::vector<std::string> noPathToGoal;   // names
  std::vector<std::string> uncovered;      // names
  std::size_t widest = 0, narrowest = 0;   // steps open at once along the shortest path
  std::string widestAt, narrowestAt;       // after which step
  std::size_t extraExplorations = 0;       // explorations without a step, to confirm pairs
  std::string error;
};

struct Report {
  std::string scene;
  std::vector<Finding> errors;  // static findings (and exploration errors)
  bool explored = false;
  std::string goal = "clear";
  bool clearReachable = false;
  std::vector<std::string> shortestClear;  // taps
  std::size_t states = 0;
  std::size_t transitions = 0;
  std::size_t deadEndCount = 0;
  std::vector<StateReport> deadEnds;  // the first few hundred, shortest first
  std::vector<StateReport> hintWithoutText;
  bool boundHit = false;
  std::string boundWhy;
  double seconds = 0;
  std::size_t replays = 0;  // states restored by replaying their last action
  std::size_t saveStates = 0;    // distinct saved lists and puzzle inputs among the states
  std::size_t reducedSaves = 0;  // of them, explored with one move only (independent tasks)
  // Saved changes the room view does not show (an error with --strict,
  // unless the stage's design note explains it: explained is parallel).
  std::vector<StateReport> invisible;
  std::vector<char> explained;
  bool strict = false;
  bool stoppedAtGoal = false;  // explored until the first goal only
  // States in which a pick-up found every slot taken, the first of them, and
  // the items whose pick-ups were then explored in every order (slotOrders).
  std::size_t fullSlotStates = 0;
  StateReport firstFullSlots;
  std::vector<std::string> fullSlotItems;
  bool fromSave = false;             // explored from a saved state (--data-dir)
  ChartReport chart;
  MonkeyReport monkey;
  std::size_t skipped = 0;  // findings of checks named by --skip
  std::string skippedChecks;

  // Non-zero exit: any error, dead end, unreachable clear, or a bound hit.
  bool Failed() const;
};

std::string ToText(const Report& r);
std::string ToJson(const std::vector<Report>& reports);
// s as a JSON string literal.
std::string JsonString(const std::string& s);

}  // namespace escape_check
