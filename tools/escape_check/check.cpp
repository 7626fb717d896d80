/*
 * Runs the whole check of one scene and gathers the findings in a single Report. CheckScene sets
 * up a scratch directory, runs the static checks, explores, hands what was seen in play back to
 * the checker, drops the skipped checks, draws the chart and ends with the random soak. The order
 * matters: a scene that does not load is neither explored nor soaked, the chart needs a complete
 * exploration, and the engines made here must not overlap. The helpers find the asset root, copy
 * saved states and read the design note.
 */
#include "tools/escape_check/check.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <cstdlib>
#include <memory>

#include <fmt/format.h>

#include "engine/log.h"
#include "engine/save_store.h"
#include "engine/test_driver.h"
#include "tools/escape_check/chart.h"
#include "tools/escape_check/explorer.h"
#include "tools/escape_check/monkey.h"
#include "tools/escape_check/scene_walk.h"
#include "tools/escape_check/steps.h"
#include "game/core/data_manager.h"
#include "game/core/original_manager.h"
#include "tools/escape_check/static_checks.h"

namespace escape_check {

namespace fs = std::filesystem;

bool ResolveScene(const fs::path& sceneFile, fs::path& assetRoot, std::string& relative, std::string& error) {
  std::error_code ec;
  const fs::path file = fs::weakly_canonical(sceneFile, ec);
  if (ec || !fs::is_regular_file(file)) {
    error = fmt::format("{}: no such scene file", sceneFile.string());
    return false;
  }
  for (fs::path dir = file.parent_path(); !dir.empty(); dir = dir.parent_path()) {
    if (fs::exists(dir / "build.yaml")) {
      assetRoot = dir;
      relative = fs::relative(file, dir).generic_string();
      return true;
    }
    // The parent of the root directory is the root itself, so without this the loop would not end.
    if (dir == dir.root_path()) break;
  }
  error = fmt::format("{}: no build.yaml in any folder above it (the asset root)", sceneFile.string());
  return false;
}

// Save files of a run go to memory-backed storage where there is some: the
// soak and the restart proof save durably at almost every tap.
fs::path MakeScratchDir() {
  for (const fs::path& base : {fs::path("/dev/shm"), fs::temp_directory_path()}) {
    std::error_code ec;
    if (!fs::is_directory(base, ec)) continue;
    // mkdtemp writes the chosen name over the Xs, so it needs a buffer it may change, and tmpl
    // then holds the real path. If it fails, the next base is tried.
    std::string tmpl = (base / "escape-check-XXXXXX").string();
    if (mkdtemp(tmpl.data())) return tmpl;
  }
  throw std::runtime_error("cannot create a data directory");
}

void CopySavedState(const fs::path& from, const fs::path& to) {
  fs::create_directories(to);
  for (auto& e : fs::directory_iterator(from)) {
    // is_regular_file follows links, so links need a test of their own. Subfolders are not
    // entered.
    if (!e.is_regular_file() || e.is_symlink()) continue;
    fs::copy_file(e.path(), to / e.path().filename(), fs::copy_options::overwrite_existing);
  }
}

namespace {

// Removes the directory on every return from CheckScene. It is declared there before the drivers,
// so it is destroyed after them. Errors go to ec because a destructor must not throw.
struct TempDir {
  fs::path path;
  bool owned = false;
  ~TempDir() {
    std::error_code ec;
    if (owned) fs::remove_all(path, ec);
  }
};

// Explores once more with steps forbidden, for the chart.
ExploreOutcome exploreWithout(const Options& options, const fs::path& dataDir, const std::vector<StartState>& starts,
                              const std::set<int>& forbidden, const std::set<int>& targets) {
  // Everything but the start, the forbidden steps and the stopping rule is as in the main run, and
  // findings go to a report that is thrown away. forbidden must not be empty, since its first step
  // names the directory: step 7 gives "without-7".
  Options o = options;
  o.starts = starts;
  o.forbidSteps = forbidden;
  o.stopWhenMade = targets;
  o.visibleChanges = false;
  Report ignored;
  const fs::path dir = dataDir / fmt::format("without-{}", *forbidden.begin());
  std::error_code ec;
  fs::remove_all(dir, ec);
  if (!options.dataDir.empty()) CopySavedState(options.dataDir, dir);
  eng::TestDriver driver(options.assetRoot, dir);
  ExploreOutcome out = Explore(o, driver, ignored);
  fs::remove_all(dir, ec);
  return out;
}

fs::path designNoteOf(const Options& options) {
  if (!options.designNote.empty()) return options.designNote;
  return options.assetRoot / "stages" / fs::path(options.sceneFile).stem() / "DESIGN.md";
}

// The design note's section on saved changes the room view does not show
// (a heading naming them), as text.
std::string explainedUnseen(const Options& options) {
  std::ifstream in(designNoteOf(options));
  std::string text;
  bool inside = false;
  for (std::string line; std::getline(in, line);) {
    // Each "## " heading opens or closes the section; a "### " heading does not match and stays
    // part of the text. A missing note gives an empty text, so nothing counts as explained.
    if (line.rfind("## ", 0) == 0) inside = line.find("room view does not show") != std::string::npos;
    else if (inside) text += line + "\n";
  }
  return text;
}

}  // namespace

Report CheckScene(const Options& options) {
  Report report;
  report.scene = options.display.empty() ? options.sceneFile : options.display;
  report.goal = options.goal;
  report.strict = options.strict;
  report.fromSave = !options.dataDir.empty();
  const bool quietBefore = false;
  eng::Log::SetQuiet(true);
  TempDir data;
  data.path = MakeScratchDir();
  data.owned = true;
  if (!options.dataDir.empty()) {
    std::error_code ec;
    if (!fs::is_directory(options.dataDir, ec)) {
      report.errors.push_back({"load", options.dataDir.string(), "no such data directory (a saved state to explore from)"});
      return report;
    }
    // The exploration and the soak each get a copy, so that neither starts from what the other
    // saved.
    CopySavedState(options.dataDir, data.path / "explore");
    CopySavedState(options.dataDir, data.path / "monkey");
  }
  PlayFacts facts;
  ExploreOutcome outcome;
  // The engine exists first: the loader's checks and the components it builds
  // reach the engine's services.
  auto driver = std::make_unique<eng::TestDriver>(options.assetRoot, data.path / "explore");
  StaticChecker checker(options);
  const bool loads = checker.Run(report);
  // Run is called even with the static checks off, because its result decides whether the scene
  // can be explored.
  if (!options.staticChecks) report.errors.clear();
  if (loads && options.explore) {
    // Kept so that a second exploration starts from the static findings alone and does not add to
    // those of the first.
    const Report beforeExploring = report;
    outcome = Explore(options, *driver, report);
    if (outcome.fullSlotStates > 0 && !options.slotOrders && options.reduce && !report.boundHit &&
        (report.deadEndCount > 0 || !report.clearReachable)) {
      // The order of pick-ups followed filled the slots: the dead end may be
      // one of that order only. Again, with the pick-ups involved in every
      // order.
      Options again = options;
      again.slotOrders = true;
      report = beforeExploring;
      // The old engine must go before its directory is removed and before the new one is built;
      // assigning make_unique directly would build the new one while the old still lived.
      driver.reset();
      std::error_code ec;
      fs::remove_all(data.path / "explore", ec);
      if (!options.dataDir.empty()) CopySavedState(options.dataDir, data.path / "explore");
      driver = std::make_unique<eng::TestDriver>(options.assetRoot, data.path / "explore");
      outcome = Explore(again, *driver, report);
    }
    facts = outcome.facts;
    report.fullSlotStates = outcome.fullSlotStates;
    report.firstFullSlots = outcome.firstFullSlots;
    for (int item : outcome.fullSlotItems) report.fullSlotItems.push_back(ItemName(item));
  }
  // The chart's explorations, the hint probe and the soak come after this, so this engine has to
  // be gone first.
  driver.reset();
  if (loads && options.staticChecks) {
    checker.Finish(facts, report);
    for (auto& [id, h] : outcome.hints) {
      const std::vector<std::string> missing = checker.MissingText(id);
      if (missing.empty()) continue;
      StateReport r = h.first;
      std::string langs;
      for (auto& l : missing) langs += (langs.empty() ? "" : ", ") + l;
      r.note = fmt::format("hint text id {} has no text in {} ({} states return it)", id, langs, h.states);
      report.hintWithoutText.push_back(std::move(r));
    }
  }
  if (!options.skip.empty()) {
    auto skipped = [&](const std::string& check) {
      return std::find(options.skip.begin(), options.skip.end(), check) != options.skip.end();
    };
    // The skipped findings are counted as a difference: 5 errors and 2 hints before, 3 and 0
    // after, make 4.
    const std::size_t before = report.errors.size() + report.hintWithoutText.size();
    std::erase_if(report.errors, [&](const Finding& f) { return skipped(f.check); });
    if (skipped("text")) report.hintWithoutText.clear();
    report.skipped = before - report.errors.size() - report.hintWithoutText.size();
    for (auto& s : options.skip) report.skippedChecks += (report.skippedChecks.empty() ? "" : ", ") + s;
  }
  // A saved change nobody sees is accepted when the design note names its
  // tap (ROOM/HOTSPOT) in its section on them.
  if (!report.invisible.empty()) {
    const std::string why = explainedUnseen(options);
    for (const StateReport& u : report.invisible) {
      // "/GameView/.../Rooms/Room_02_02_01/Tap_Lever" -> "Room_02_02_01/Tap_Lever"
      const std::string tap = u.taps.empty() ? std::string() : u.taps.back();
      const auto last = tap.rfind('/');
      // Finds the second slash from the end. Testing for 0 first keeps last - 1 from wrapping; a
      // path with fewer than two slashes is used whole.
      const auto cut = last == std::string::npos || last == 0 ? std::string::npos : tap.rfind('/', last - 1);
      const std::string named = cut == std::string::npos ? tap : tap.substr(cut + 1);
      // One entry for each invisible change, in the same order. An empty name would be found in
      // any text, so it is ruled out first.
      report.explained.push_back(!named.empty() && why.find(named) != std::string::npos ? 1 : 0);
    }
  }
  if (loads && options.explore && !options.chart.empty()) {
    if (report.boundHit || report.stoppedAtGoal) {
      report.chart.error = "the chart needs the whole stage explored (the exploration stopped early)";
    } else {
      const auto names = StepNames(designNoteOf(options), checker.ItemImages());
      // The selector reads the saved lists only: it is asked with lists made
      // for each progress, in a game of its own, once the explorations are
      // done (one engine at a time).
      std::unique_ptr<eng::TestDriver> probe;
      game::OriginalManager* om = nullptr;
      // BuildChart first calls this after its last extra exploration, so building the game on
      // first use keeps it from overlapping their engines. If the game cannot be loaded, each
      // answer is empty and the steps are shown without hints.
      auto hintAt = [&](const std::vector<int>& done) -> std::vector<int> {
        if (!probe) {
          probe = std::make_unique<eng::TestDriver>(options.assetRoot, data.path / "hints");
          probe->GetEngine().Saves().KeepWritesInMemory();
          try {
            probe->Load(options.sceneFile);
            om = game::OriginalManager::Find();
          } catch (const std::exception&) {
            om = nullptr;  // the exploration loaded it; no hints beside the steps then
          }
        }
        if (!om || !game::DataManager::Exists()) return {};
        std::vector<int> items(game::DataManager::ITEM_NUM, 0), flags(game::DataManager::FLAG_NUM, 0);
        for (int s : done) {
          // The reference is taken before the kind of step is known, so the remainder keeps a
          // flag's index, which may exceed the item list, within bounds. Flags leave the item
          // untouched.
          auto& item = items[static_cast<std::size_t>(IndexOf(s) % game::DataManager::ITEM_NUM)];
          // An item holds 0 when not got, 1 when got and 2 when used. max keeps a used item at 2
          // whichever of its steps comes first.
          if (KindOf(s) == StepKind::Got) item = std::max(item, 1);
          if (KindOf(s) == StepKind::Used) item = 2;
          if (KindOf(s) == StepKind::Flag) flags[static_cast<std::size_t>(IndexOf(s))] = 1;
        }
        game::DataManager& dm = game::DataManager::Instance();
        // Both lists have to be in the store before Load reads them, and Load has to come before
        // the selector is asked.
        probe->GetEngine().Saves().Set(dm.FilePath(), "item_status", items);
        probe->GetEngine().Saves().Set(dm.FilePath(), "flag_status", flags);
        dm.Load();
        return om->showHintMessage();
      };
      report.chart = BuildChart(
          outcome, names,
          [&](const std::vector<StartState>& starts, const std::set<int>& forbidden, const std::set<int>& targets) {
            return exploreWithout(options, data.path, starts, forbidden, targets);
          },
          hintAt);
      // Frees the probe's engine before the soak starts; om points into it and must not be used
      // afterwards.
      probe.reset();
      report.chart.file = options.chart.string();
      const std::string title =
          checker.GameTitle().empty() ? fs::path(options.sceneFile).stem().string() : checker.GameTitle();
      if (std::string error = DrawChart(report.chart, title, options.chart); !error.empty()) report.chart.error = error;
      if (!options.chartTable.empty())
        if (std::string diff = CompareChart(report.chart, options.chartTable); !diff.empty())
          report.chart.error = fmt::format("the chart differs from {}:\n{}", options.chartTable.string(), diff);
    }
  }
  if (loads && options.monkey) report.monkey = RunMonkey(options, data.path / "monkey");
  eng::Log::SetQuiet(quietBefore);
  return report;
}

}  // namespace escape_check
