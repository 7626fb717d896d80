// escape-check SCENE...: proves each stage finishable, finds dead ends and
// content errors. See --help.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "tools/escape_check/check.h"
#include "tools/escape_check/report.h"
#include "tools/escape_check/restart_proof.h"

namespace {

// Printed verbatim, to stdout for --help and to stderr when no scene is given. The parsing loop in
// main doesn't read this text, so an option or a default that changes there must be changed here
// by hand. Inside the raw string a closing parenthesis directly followed by a double quote would
// end the literal early.
constexpr const char* kUsage = R"(usage: escape-check [options] SCENE...

Checks each stage scene file (its asset root is the nearest folder above it
that holds build.yaml):
  static checks   references, sprites, sounds, hidden and reachable rooms, a
                  way back from every close-up, item pictures, texts in every
                  shipped language, dials, required items given somewhere
  exploration     every tap from a fresh save, breadth first: is the clear
                  reachable, shortest tap sequence, dead ends, hints without
                  text, saved changes the room view does not show

options:
  --json              print the report as JSON
  --json-out FILE     also write the JSON report to FILE
  --max-states N      bound of the exploration (default 300000)
  --max-seconds S     safety time limit of the exploration (default 300)
  --goal GOAL         clear (default), flag:LogicFlagNNN or item:ItemNNN
  --entry ROOM        a room entered directly (by tests), a root of the
                      reachability check besides initRoom; repeatable
  --skip CHECK,...    count the findings of these checks (item, text, room,
                      ...) without failing: known gaps of a fixture
  --no-reduce         explore every order of independent tasks (slow;
                      validates the reduction)
  --slot-orders       when a pick-up finds every slot taken, explore the
                      pick-ups of the items held there in every order (slow)
  --no-explore        static checks only
  --monkey SEED MIN   also tap at random for MIN minutes of game time
  --data-dir DIR      explore from the saved state in DIR (a player's save;
                      its files are copied, never written)
  --until-goal        stop at the first goal found, most progress first: a
                      quick proof that the goal is reachable
  --strict            saved changes the room view does not show are errors
  --chart FILE        draw the puzzle chart (.svg or .png) with Graphviz;
                      steps are named from --design (default: the stage's
                      stages/<scene>/DESIGN.md beside its scenes)
  --design FILE       the design note that names the chart's steps
  --chart-table FILE  fail unless the chart's necessary predecessors are the
                      hand-made table's (lines "STEP + STEP <- STEP, STEP")
  --restarts WALK     the restart proof instead: play the walkthrough WALK
                      on a fresh data directory, stop after each durable
                      write, and show from what is saved that the stage can
                      still be finished (the clear, or once the clear is
                      recorded, the rest of the walkthrough's progress)
  --restart-sample N  only every N-th write and the writes of taps that save
                      three times or more
  --known-loss SPEC   a failing write whose save matches SPEC is expected:
                      "used:Item016 none:Item017" (also held:ItemNNN and
                      clear:LogicFlagNNN); repeatable
  --keep-failures DIR keep the data directory of each failing write in
                      DIR/write-K (to explore it again with --data-dir)
  --help              this text

Exit code 0 when every scene passed; 1 on any error, dead end, hint without
text, unreachable clear, bound hit, chart that could not be drawn (and with
--strict, a saved change nobody sees); 2 on a usage error.
)";

// Accepts s only when strtod consumes all of it: "12x" stops at the x and fails, and an empty
// string fails because end never moves past s. Fractions and exponents pass, so "1e3" gives 1000.
// out is written even on failure, so callers must test the result before they use the value.
bool parseNumber(const char* s, double& out) {
  char* end = nullptr;
  out = std::strtod(s, &end);
  return end && *end == '\0' && end != s;
}

}  // namespace

// Reads the whole command line first and then runs either the restart proof or the normal checks,
// never both. Because base is applied only after parsing, an option counts for every scene
// wherever it stands, and a repeated single-value option keeps its last value. Arguments are
// handled left to right, so --help before a bad option exits with 0, and after it the bad option
// wins with 2.
int main(int argc, char** argv) {
  escape_check::Options base;
  escape_check::RestartOptions restarts;
  bool json = false;
  std::string jsonOut;
  std::vector<std::string> scenes;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // Makes sure n more arguments follow argv[i], which must hold before any argv[++i]. With argc
    // 3 and i at 2, a need(1) finds 2 + 1 >= 3 and stops. It ends the process itself, since a
    // lambda can't return from main. It doesn't look at the values, so a following option name
    // would be taken as the value.
    auto need = [&](int n) {
      if (i + n >= argc) {
        std::fprintf(stderr, "escape-check: %s needs %d value(s)\n", a.c_str(), n);
        std::exit(2);
      }
    };
    // Scratch for the numeric options. Each branch copies it into the options only after its range
    // check, so a rejected number never reaches them.
    double v = 0;
    if (a == "--help" || a == "-h") {
      std::fputs(kUsage, stdout);
      return 0;
    } else if (a == "--json") {
      json = true;
    } else if (a == "--json-out") {
      need(1);
      jsonOut = argv[++i];
    } else if (a == "--max-states") {
      need(1);
      // The comma operator prints the message and then yields 2, the exit code for a usage error.
      // The other numeric options use the same form.
      if (!parseNumber(argv[++i], v) || v < 1) return std::fprintf(stderr, "escape-check: bad --max-states\n"), 2;
      // The cast drops a fraction, so 1000.7 becomes 1000. The check for v < 1 above keeps the
      // result from becoming 0.
      base.maxStates = static_cast<std::size_t>(v);
    } else if (a == "--max-seconds") {
      need(1);
      if (!parseNumber(argv[++i], v) || v <= 0) return std::fprintf(stderr, "escape-check: bad --max-seconds\n"), 2;
      base.maxSeconds = v;
    } else if (a == "--goal") {
      need(1);
      base.goal = argv[++i];
    } else if (a == "--entry") {
      need(1);
      base.entryRooms.push_back(argv[++i]);
    } else if (a == "--skip") {
      need(1);
      std::string list = argv[++i];
      // Splits at commas and drops empty parts. For "item,,text" pos goes 0, 5, 6: "item" is kept,
      // the empty part at 5 is skipped because comma equals pos, and "text" ends at size 10. The
      // min turns npos into the end of the list, so the last part needs no comma after it, and pos
      // then becomes 11 and ends the loop.
      for (std::size_t pos = 0; pos <= list.size();) {
        const std::size_t comma = std::min(list.find(',', pos), list.size());
        if (comma > pos) base.skip.push_back(list.substr(pos, comma - pos));
        pos = comma + 1;
      }
    } else if (a == "--data-dir") {
      need(1);
      base.dataDir = argv[++i];
    } else if (a == "--until-goal") {
      base.stopAtGoal = true;
    } else if (a == "--strict") {
      base.strict = true;
    } else if (a == "--chart") {
      need(1);
      base.chart = argv[++i];
    } else if (a == "--chart-table") {
      need(1);
      base.chartTable = argv[++i];
    } else if (a == "--design") {
      need(1);
      base.designNote = argv[++i];
    } else if (a == "--restarts") {
      need(1);
      restarts.walk = argv[++i];
    } else if (a == "--restart-sample") {
      need(1);
      if (!parseNumber(argv[++i], v) || v < 1) return std::fprintf(stderr, "escape-check: bad --restart-sample\n"), 2;
      // Truncated to a whole number of at least 1, so 2.9 samples like 2.
      restarts.sample = static_cast<int>(v);
    } else if (a == "--keep-failures") {
      need(1);
      restarts.keepFailures = argv[++i];
    } else if (a == "--known-loss") {
      need(1);
      escape_check::KnownLoss loss;
      if (!escape_check::ParseKnownLoss(argv[++i], loss))
        return std::fprintf(stderr, "escape-check: --known-loss \"used:ItemNNN none:ItemNNN held:ItemNNN clear:LogicFlagNNN\"\n"), 2;
      // Each --known-loss adds one entry, so several expected losses can be given in one run. A
      // spec that doesn't parse stops the program here, before any scene is played.
      restarts.knownLosses.push_back(std::move(loss));
    } else if (a == "--no-reduce") {
      base.reduce = false;
    } else if (a == "--slot-orders") {
      base.slotOrders = true;
    } else if (a == "--no-explore") {
      base.explore = false;
    } else if (a == "--monkey") {
      need(2);
      double seed = 0, minutes = 0;
      // Both values are read by offset from i, and i moves past them only after they have been
      // accepted. The seed may be 0, but the minutes must be above 0 and may be a fraction, such
      // as 0.5.
      if (!parseNumber(argv[i + 1], seed) || seed < 0 || !parseNumber(argv[i + 2], minutes) || minutes <= 0)
        return std::fprintf(stderr, "escape-check: --monkey SEED MINUTES\n"), 2;
      base.monkey = true;
      base.monkeySeed = static_cast<unsigned>(seed);
      base.monkeyMinutes = minutes;
      i += 2;
    } else if (!a.empty() && a[0] == '-') {
      std::fprintf(stderr, "escape-check: unknown option %s (see --help)\n", a.c_str());
      return 2;
    } else {
      scenes.push_back(a);
    }
  }
  if (scenes.empty()) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  // The chart goes to one file name, which a second scene would share. Testing this before any
  // scene runs avoids a long exploration that ends in a usage error.
  if (!base.chart.empty() && scenes.size() != 1) {
    std::fprintf(stderr, "escape-check: --chart draws one stage: give one scene\n");
    return 2;
  }
  // A walkthrough selects the restart proof, which returns from main inside this block, so
  // CheckScene and the reports below aren't reached.
  if (!restarts.walk.empty()) {
    bool failed = false;
    // Starts with the bracket alone, so a size of 1 means that no proof has been added yet. That
    // picks a plain newline before the first proof and a comma with a newline before each later
    // one.
    std::string asJson = "[";
    for (auto& s : scenes) {
      // A fresh copy for each scene, because ResolveScene fills in the asset root and scene file.
      // Writing them into base would carry one scene's paths over to the next.
      escape_check::Options o = base;
      o.display = s;
      escape_check::RestartProof proof;
      std::string error;
      // A scene that can't be resolved still gets a proof object with its error, so the remaining
      // scenes are played and the JSON keeps one entry per argument.
      if (!escape_check::ResolveScene(s, o.assetRoot, o.sceneFile, error)) {
        proof.scene = s;
        proof.error = error;
      } else {
        proof = escape_check::ProveRestarts(o, restarts);
      }
      failed = failed || proof.Failed();
      // Text is printed scene by scene as each proof ends. With --json it is held back, so that
      // stdout carries the JSON array and no text between.
      if (!json) std::fputs(escape_check::ToText(proof).c_str(), stdout);
      asJson += (asJson.size() > 1 ? ",\n" : "\n") + escape_check::ToJson(proof);
    }
    asJson += "]\n";
    if (json) std::fputs(asJson.c_str(), stdout);
    if (!jsonOut.empty()) std::ofstream(jsonOut) << asJson;
    return failed ? 1 : 0;
  }
  std::vector<escape_check::Report> reports;
  bool failed = false;
  for (auto& s : scenes) {
    escape_check::Options o = base;
    o.display = s;
    std::string error;
    if (!escape_check::ResolveScene(s, o.assetRoot, o.sceneFile, error)) {
      escape_check::Report r;
      r.scene = s;
      // The failure to resolve becomes a finding like those of the static checks. A report with an
      // error counts as failed, so the exit code becomes 1 while the other scenes are still
      // checked.
      r.errors.push_back({"load", s, error});
      reports.push_back(std::move(r));
    } else {
      reports.push_back(escape_check::CheckScene(o));
    }
    // One failed scene is enough for exit code 1, but the loop goes on, so every scene is
    // reported.
    failed = failed || reports.back().Failed();
    if (!json) std::fputs(escape_check::ToText(reports.back()).c_str(), stdout);
  }
  // Built once after all scenes and used for both outputs, so stdout and the --json-out file get
  // the same text. --json-out doesn't turn off the text report; only --json does.
  const std::string asJson = escape_check::ToJson(reports);
  if (json) std::fputs(asJson.c_str(), stdout);
  if (!jsonOut.empty()) std::ofstream(jsonOut) << asJson;
  return failed ? 1 : 0;
}
