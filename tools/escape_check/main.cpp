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

namespace {

constexpr const char* kUsage = R"(usage: escape-check [options] SCENE...

Checks each stage scene file (its asset root is the nearest folder above it
that holds build.yaml):
  static checks   references, sprites, sounds, hidden and reachable rooms, a
                  way back from every close-up, item pictures, texts in every
                  shipped language, dials, required items given somewhere
  exploration     every tap from a fresh save, breadth first: is the clear
                  reachable, shortest tap sequence, dead ends, hints without text

options:
  --json              print the report as JSON
  --json-out FILE     also write the JSON report to FILE
  --max-states N      bound of the exploration (default 200000)
  --max-seconds S     safety time limit of the exploration (default 300)
  --goal GOAL         clear (default), flag:LogicFlagNNN or item:ItemNNN
  --entry ROOM        a room entered directly (by tests), a root of the
                      reachability check besides initRoom; repeatable
  --skip CHECK,...    count the findings of these checks (item, text, room,
                      ...) without failing: known gaps of a fixture
  --no-reduce         explore every order of independent tasks (slow;
                      validates the reduction)
  --no-explore        static checks only
  --monkey SEED MIN   also tap at random for MIN minutes of game time
  --help              this text

Exit code 0 when every scene passed; 1 on any error, dead end, hint without
text, unreachable clear or bound hit; 2 on a usage error.
)";

bool parseNumber(const char* s, double& out) {
  char* end = nullptr;
  out = std::strtod(s, &end);
  return end && *end == '\0' && end != s;
}

}  // namespace

int main(int argc, char** argv) {
  escape_check::Options base;
  bool json = false;
  std::string jsonOut;
  std::vector<std::string> scenes;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto need = [&](int n) {
      if (i + n >= argc) {
        std::fprintf(stderr, "escape-check: %s needs %d value(s)\n", a.c_str(), n);
        std::exit(2);
      }
    };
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
      if (!parseNumber(argv[++i], v) || v < 1) return std::fprintf(stderr, "escape-check: bad --max-states\n"), 2;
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
      for (std::size_t pos = 0; pos <= list.size();) {
        const std::size_t comma = std::min(list.find(',', pos), list.size());
        if (comma > pos) base.skip.push_back(list.substr(pos, comma - pos));
        pos = comma + 1;
      }
    } else if (a == "--no-reduce") {
      base.reduce = false;
    } else if (a == "--no-explore") {
      base.explore = false;
    } else if (a == "--monkey") {
      need(2);
      double seed = 0, minutes = 0;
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
  std::vector<escape_check::Report> reports;
  bool failed = false;
  for (auto& s : scenes) {
    escape_check::Options o = base;
    o.display = s;
    std::string error;
    if (!escape_check::ResolveScene(s, o.assetRoot, o.sceneFile, error)) {
      escape_check::Report r;
      r.scene = s;
      r.errors.push_back({"load", s, error});
      reports.push_back(std::move(r));
    } else {
      reports.push_back(escape_check::CheckScene(o));
    }
    failed = failed || reports.back().Failed();
    if (!json) std::fputs(escape_check::ToText(reports.back()).c_str(), stdout);
  }
  const std::string asJson = escape_check::ToJson(reports);
  if (json) std::fputs(asJson.c_str(), stdout);
  if (!jsonOut.empty()) std::ofstream(jsonOut) << asJson;
  return failed ? 1 : 0;
}
