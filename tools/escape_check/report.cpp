#include "tools/escape_check/report.h"

#include <fmt/format.h>

#include <cmath>
#include <nlohmann/json.hpp>

namespace escape_check {

bool Report::Failed() const {
  if (!errors.empty() || !hintWithoutText.empty() || !monkey.violations.empty()) return true;
  if (explored && (!clearReachable || deadEndCount > 0 || boundHit)) return true;
  return false;
}

namespace {

std::string joinTaps(const std::vector<std::string>& taps, const char* sep) {
  std::string s;
  for (auto& t : taps) s += (s.empty() ? "" : sep) + t;
  return s;
}

std::string describe(const StateReport& s) {
  std::string held = s.held.empty() ? "nothing" : joinTaps(s.held, " ");
  std::string d = fmt::format("in {}, holding {}", s.room, held);
  if (!s.selected.empty()) d += ", " + s.selected + " selected";
  if (!s.closeUp.empty()) d += ", close-up of " + s.closeUp + " open";
  if (!s.note.empty()) d += ", " + s.note;
  return d;
}

using Json = nlohmann::ordered_json;

Json jsonFinding(const Finding& f) { return {{"check", f.check}, {"where", f.where}, {"message", f.message}}; }

Json jsonState(const StateReport& s) {
  return {{"room", s.room},         {"held", s.held}, {"selected", s.selected},
          {"close_up", s.closeUp}, {"note", s.note}, {"taps", s.taps}};
}

template <class T, class F>
Json jsonArray(const std::vector<T>& v, F f) {
  Json out = Json::array();
  for (const T& item : v) out.push_back(f(item));
  return out;
}

}  // namespace

std::string ToText(const Report& r) {
  std::string out = fmt::format("== {}\n", r.scene);
  if (r.errors.empty()) {
    out += "static checks: no errors\n";
  } else {
    out += fmt::format("static checks: {} error(s)\n", r.errors.size());
    for (auto& e : r.errors) out += fmt::format("  error [{}] {}: {}\n", e.check, e.where, e.message);
  }
  if (r.skipped) out += fmt::format("skipped: {} finding(s) of {} (--skip)\n", r.skipped, r.skippedChecks);
  if (r.explored) {
    out += fmt::format("exploration: {} states, {} transitions in {:.1f} s ({} restored by replay)\n", r.states,
                       r.transitions, r.seconds, r.replays);
    out += fmt::format("  {} save states, {} of them explored by one of their independent moves only\n",
                       r.saveStates, r.reducedSaves);
    const std::string goal = r.goal == "clear" ? "the clear dialog" : r.goal;
    if (r.clearReachable) {
      out += fmt::format("  {} is reachable in {} taps:\n", goal, r.shortestClear.size());
      for (std::size_t i = 0; i < r.shortestClear.size(); ++i)
        out += fmt::format("    {:3}. {}\n", i + 1, r.shortestClear[i]);
    } else {
      out += fmt::format("  error: {} cannot be reached from a fresh save\n", goal);
    }
    if (r.deadEndCount == 0) {
      out += "  no dead ends\n";
    } else {
      out += fmt::format("  error: {} dead-end state(s): the clear can no longer be reached from them\n",
                         r.deadEndCount);
      const std::size_t shown = std::min<std::size_t>(r.deadEnds.size(), 10);
      for (std::size_t i = 0; i < shown; ++i) {
        auto& d = r.deadEnds[i];
        out += fmt::format("    dead end {}: {} after {} taps: {}\n", i + 1, describe(d), d.taps.size(),
                           joinTaps(d.taps, ", "));
      }
      if (r.deadEndCount > shown) out += fmt::format("    ... and {} more (see --json)\n", r.deadEndCount - shown);
    }
    for (auto& h : r.hintWithoutText)
      out += fmt::format("  error: hint without text {} after {} taps: {}\n", describe(h), h.taps.size(),
                         joinTaps(h.taps, ", "));
    if (r.boundHit) out += fmt::format("  error: bound hit: {}; the exploration is incomplete\n", r.boundWhy);
  }
  if (r.monkey.ran) {
    out += fmt::format("monkey: seed {}, {:.1f} min of game time, {} taps, {} restarts\n", r.monkey.seed,
                       r.monkey.minutes, r.monkey.taps, r.monkey.restarts);
    for (auto& v : r.monkey.violations) out += fmt::format("  error [{}] {}: {}\n", v.check, v.where, v.message);
    if (r.monkey.violations.empty()) out += "  every invariant held\n";
  }
  out += r.Failed() ? "result: FAILED\n" : "result: ok\n";
  return out;
}

std::string ToJson(const std::vector<Report>& reports) {
  Json out = Json::array();
  for (const Report& r : reports) {
    out.push_back({
        {"scene", r.scene},
        {"ok", !r.Failed()},
        {"errors", jsonArray(r.errors, jsonFinding)},
        {"explored", r.explored},
        {"goal", r.goal},
        {"clear_reachable", r.clearReachable},
        {"shortest_clear", r.shortestClear},
        {"states", r.states},
        {"transitions", r.transitions},
        {"save_states", r.saveStates},
        {"reduced_save_states", r.reducedSaves},
        {"dead_end_count", r.deadEndCount},
        {"dead_ends", jsonArray(r.deadEnds, jsonState)},
        {"hint_without_text", jsonArray(r.hintWithoutText, jsonState)},
        {"bound_hit", r.boundHit},
        {"bound", r.boundWhy},
        {"seconds", std::round(r.seconds * 1000) / 1000},
        {"skipped", r.skipped},
        {"monkey",
         {{"ran", r.monkey.ran},
          {"seed", r.monkey.seed},
          {"minutes", r.monkey.minutes},
          {"taps", r.monkey.taps},
          {"restarts", r.monkey.restarts},
          {"violations", jsonArray(r.monkey.violations, jsonFinding)}}},
    });
  }
  // Texts from scene files may hold any bytes: broken UTF-8 is replaced,
  // so the report is always valid JSON.
  return out.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

}  // namespace escape_check
