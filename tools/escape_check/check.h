// The stage checker: static checks of a stage scene, a headless exploration
// of every tap from a fresh save, and a random soak.
#pragma once

#include <cstddef>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "tools/escape_check/report.h"

namespace escape_check {

// A state to explore from instead of the start of the stage (the puzzle
// chart's extra explorations): the saved lists and puzzle inputs as the
// explorer keeps them, and where the player stands.
struct StartState {
  std::vector<int> save;
  int room = -1, closeUp = -1, zoomed = -1, selected = -1;
  std::string previous;  // the room last left
  std::string reset;     // input-reset bits, one char per flag
};

struct Options {
  std::filesystem::path assetRoot;  // holds build.yaml
  std::string sceneFile;            // relative to assetRoot: "scenes/lark.yaml"
  std::string display;              // the scene as named on the command line
  // What finishing means: "clear" (the clear dialog is shown), "flag:NAME"
  // (the flag is Clear), "item:NAME" (the item has been got) or "progress"
  // (see goalItems).
  std::string goal = "clear";
  // Rooms that count as entered besides initRoom (rooms that tests enter
  // directly); they are roots of the reachability check only.
  std::vector<std::string> entryRooms;
  // Findings of these checks ("item", "text", ...) are counted but do not
  // fail the run: known gaps of a fixture, named where the checker is run.
  std::vector<std::string> skip;
  bool staticChecks = true;
  bool explore = true;
  // Lark needs 128,763 states; a stage twice its size stays inside.
  std::size_t maxStates = 300000;
  // Explore one order of independent tasks only (see explorer.h); off: every
  // order, to validate the reduction on small stages.
  bool reduce = true;
  // When a pick-up finds every slot taken, explore the pick-ups of the items
  // held there in every order (see the reduction's argument in explorer.cpp).
  // Off: such states are only counted. CheckScene turns it on by itself when
  // the run without it finds a dead end or no way to the goal.
  bool slotOrders = false;
  double maxSeconds = 300;  // safety net only: the state bound keeps runs repeatable
  bool monkey = false;
  unsigned monkeySeed = 1;
  double monkeyMinutes = 1;
  // A data directory holding a saved state to explore from (a player's save;
  // its files are copied and never written). Empty: a fresh save.
  std::filesystem::path dataDir;
  // Stop at the first goal found, following the save states with the most
  // progress first: proves the goal reachable quickly. Dead ends found on
  // the way are real, but not every one is found.
  bool stopAtGoal = false;
  // Steps (steps.h) no explored tap may make: the puzzle chart explores
  // without a step to learn which steps need it.
  std::set<int> forbidSteps;
  // Stop once each of these steps has been made (the most progress first).
  std::set<int> stopWhenMade;
  // Explore from these states (after entering the game) instead.
  std::vector<StartState> starts;
  // With goal "progress": the goal is every item got or used and every flag
  // cleared that these lists hold (indexed as the saved lists), or the clear
  // dialog shown again (after it the game goes on as it did).
  std::vector<int> goalItems, goalFlags;
  // Saved changes that change nothing in the room view are listed; with
  // strict they are errors.
  bool visibleChanges = true;
  bool strict = false;
  // Write the puzzle chart of the stage here (.svg or .png); names of steps
  // come from the design note (default: stages/<scene name>/DESIGN.md).
  std::filesystem::path chart;
  std::filesystem::path designNote;
  // A table made by hand that the chart must match (CompareChart).
  std::filesystem::path chartTable;
};

// Finds the asset root above a scene file (the nearest directory holding
// build.yaml) and the file's path relative to it.
bool ResolveScene(const std::filesystem::path& sceneFile, std::filesystem::path& assetRoot, std::string& relative,
                  std::string& error);

Report CheckScene(const Options& options);

// A new directory for a run's save files, in memory-backed storage where
// there is some (the caller removes it).
std::filesystem::path MakeScratchDir();
// Copies the regular files of a data directory (a saved state); links and
// anything else are left behind, and the original is never written.
void CopySavedState(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace escape_check
