/*
 * Turns finished reports into a verdict, a text for people and JSON for programs, without changing
 * them. Failed() alone decides whether a scene passed, and both formats print its answer, so a new
 * kind of failure has to be added there to count. The small helpers return strings that ToText and
 * ToJson join. The JSON is put together by hand, so every string must go through JsonString, and
 * commas and doubled braces in the format strings need care.
 */
#include "tools/escape_check/report.h"

#include <fmt/format.h>

#include "engine/save_json.h"

#include "tools/escape_check/steps.h"

namespace escape_check {

// Exploration results count only when explored is set, so a run of static checks alone isn't
// failed for a clear it never looked for. Skipped findings and an exploration stopped at the goal
// don't fail by themselves.
bool Report::Failed() const {
  if (!errors.empty() || !hintWithoutText.empty() || !monkey.violations.empty()) return true;
  // explained runs parallel to invisible by index and may be shorter; a change without an entry
  // counts as unexplained. With three changes and explained holding one true, index 1 fails the
  // report. Without strict, unseen changes never fail it.
  if (strict)
    for (std::size_t i = 0; i < invisible.size(); ++i)
      if (i >= explained.size() || !explained[i]) return true;
  if (!chart.error.empty()) return true;
  if (explored && (!clearReachable || deadEndCount > 0 || boundHit)) return true;
  return false;
}

// The result includes the surrounding quotes, so callers put it straight after a colon or into a
// list and must not add their own.
std::string JsonString(const std::string& s) {
  std::string out;
  eng::savejson::AppendString(out, s);
  return out;
}

namespace {

// Also joins item names, not only taps. An empty list gives an empty string, which is why
// describe() puts in "nothing" itself.
std::string joinTaps(const std::vector<std::string>& taps, const char* sep) {
  std::string s;
  for (auto& t : taps) s += (s.empty() ? "" : sep) + t;
  return s;
}

// Words one state for a line of the text report. Room and held items always appear, the rest only
// when set, as in "in RoomA, holding nothing, close-up of Box open". The taps are left out,
// because the callers print their number or the list after it.
std::string describe(const StateReport& s) {
  std::string held = s.held.empty() ? "nothing" : joinTaps(s.held, " ");
  std::string d = fmt::format("in {}, holding {}", s.room, held);
  if (!s.selected.empty()) d += ", " + s.selected + " selected";
  if (!s.closeUp.empty()) d += ", close-up of " + s.closeUp + " open";
  if (!s.note.empty()) d += ", " + s.note;
  return d;
}


// Writes the list on one line and escapes each entry. An empty list gives [], so the key in the
// JSON always has an array as its value.
std::string jsonList(const std::vector<std::string>& items) {
  std::string s = "[";
  for (std::size_t i = 0; i < items.size(); ++i) s += (i ? ", " : "") + JsonString(items[i]);
  return s + "]";
}

// Doubled braces are how fmt writes a single literal brace, so this gives one JSON object on one
// line. It is passed to jsonArray as the formatter for errors and monkey violations alike.
std::string jsonFinding(const Finding& f) {
  return fmt::format("{{\"check\": {}, \"where\": {}, \"message\": {}}}", JsonString(f.check), JsonString(f.where),
                     JsonString(f.message));
}

// All keys are written even when a value is empty, so a reader of the JSON finds the same shape
// for dead ends, unseen changes and missing hints.
std::string jsonState(const StateReport& s) {
  return fmt::format(
      "{{\"room\": {}, \"held\": {}, \"selected\": {}, \"close_up\": {}, \"note\": {}, \"taps\": {}}}",
      JsonString(s.room), jsonList(s.held), JsonString(s.selected), JsonString(s.closeUp), JsonString(s.note),
      jsonList(s.taps));
}

// Puts each element on its own line, unlike jsonList. indent is that of the line holding the key:
// elements go two spaces deeper and the closing bracket lines up with the key. f must return
// finished JSON, since nothing is escaped here. The last element gets no comma, which JSON
// forbids.
template <class T, class F>
std::string jsonArray(const std::vector<T>& v, F f, const char* indent) {
  if (v.empty()) return "[]";
  std::string s = "[\n";
  for (std::size_t i = 0; i < v.size(); ++i) s += fmt::format("{}  {}{}\n", indent, f(v[i]), i + 1 < v.size() ? "," : "");
  return s + indent + "]";
}

// Turns step numbers into their names, so the JSON can be read without knowing the numbering.
std::string stepList(const std::vector<int>& steps) {
  std::vector<std::string> names;
  for (int s : steps) names.push_back(StepName(s));
  return jsonList(names);
}

// An error is printed even if something was drawn. With neither an error nor a drawing it returns
// an empty string, so ToText can add the result without asking whether a chart was wanted.
std::string ChartText(const ChartReport& c) {
  if (!c.error.empty()) return fmt::format("chart: error: {}\n", c.error);
  if (!c.drawn) return {};
  std::string out = fmt::format("chart: {} steps, {} necessary-predecessor pairs{} ({} explorations without a step "
                                "to confirm pairs)\n",
                                c.steps.size(), c.pairs.size(), c.file.empty() ? "" : ", drawn to " + c.file,
                                c.extraExplorations);
  // Says "none" for an empty list, so that the line in the report isn't left open after its colon.
  auto list = [](const std::vector<std::string>& v) {
    std::string s;
    for (auto& x : v) s += (s.empty() ? "" : "; ") + x;
    return s.empty() ? std::string("none") : s;
  };
  out += fmt::format("  steps with no path to the clear: {}\n", list(c.noPathToGoal));
  out += fmt::format("  steps the hint selector never covers: {}\n", list(c.uncovered));
  out += fmt::format("  widest point: {} steps open at once, {}\n", c.widest, c.widestAt);
  out += fmt::format("  narrowest point: {} steps open at once, {}\n", c.narrowest, c.narrowestAt);
  return out;
}

// Mirrors ChartText but with every step and pair written out. The two lists are built first as
// strings and then set into the object as they are, so they must already be valid JSON.
std::string ChartJson(const ChartReport& c) {
  std::string steps = "[";
  for (std::size_t i = 0; i < c.steps.size(); ++i) {
    const ChartStep& s = c.steps[i];
    // One chart entry can stand for several steps. The main step comes first and the ones in also
    // follow, so step 4 with also {7, 9} is written as the names of 4, 7 and 9.
    std::vector<int> all{s.step};
    all.insert(all.end(), s.also.begin(), s.also.end());
    steps += fmt::format("{}{{\"steps\": {}, \"name\": {}, \"before\": {}, \"hint\": {}, \"covered\": {}, "
                         "\"leads_to_goal\": {}}}",
                         i ? ", " : "", stepList(all), JsonString(s.name), stepList(s.before), s.hint,
                         s.covered ? "true" : "false", s.leadsToGoal ? "true" : "false");
  }
  steps += "]";
  std::string pairs = "[";
  // Each pair becomes an array of two names in the order first, second.
  for (std::size_t i = 0; i < c.pairs.size(); ++i)
    pairs += fmt::format("{}[{}, {}]", i ? ", " : "", JsonString(StepName(c.pairs[i].first)),
                         JsonString(StepName(c.pairs[i].second)));
  pairs += "]";
  return fmt::format("{{\"file\": {}, \"error\": {}, \"steps\": {}, \"pairs\": {}, \"no_path_to_goal\": {}, "
                     "\"uncovered\": {}, \"widest\": {}, \"widest_at\": {}, \"narrowest\": {}, "
                     "\"narrowest_at\": {}, \"extra_explorations\": {}}}",
                     JsonString(c.file), JsonString(c.error), steps, pairs, jsonList(c.noPathToGoal),
                     jsonList(c.uncovered), c.widest, JsonString(c.widestAt), c.narrowest, JsonString(c.narrowestAt),
                     c.extraExplorations);
}

}  // namespace

// Builds the report from top to bottom and leaves out what wasn't run: the exploration block needs
// explored, the monkey block needs ran. Lines marked as errors should agree with what Failed()
// counts, since the verdict at the end comes from there and not from the lines printed.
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
    // The warning about full slots is a note and doesn't fail the report. fullSlotItems tells the
    // two cases below apart: empty means that pick-up orders weren't explored, so the missing
    // proof is stated; otherwise the items covered are named.
    if (r.fullSlotStates > 0) {
      out += fmt::format("  note: in {} state(s) a pick-up found every slot taken, first {} after {} taps (see --json)\n",
                         r.fullSlotStates, describe(r.firstFullSlots), r.firstFullSlots.taps.size());
      if (r.fullSlotItems.empty())
        out += "    dead ends of full slots that only other orders of pick-ups reach are not ruled out (--slot-orders)\n";
      else
        out += fmt::format("    pick-ups of {} explored in every order\n", joinTaps(r.fullSlotItems, " "));
    }
    const std::string goal = r.goal == "clear" ? "the clear dialog" : r.goal;
    if (r.clearReachable) {
      out += fmt::format("  {} is reachable in {} taps:\n", goal, r.shortestClear.size());
      // Numbered from 1 and padded to three places, so the taps line up in sequences of up to 999.
      for (std::size_t i = 0; i < r.shortestClear.size(); ++i)
        out += fmt::format("    {:3}. {}\n", i + 1, r.shortestClear[i]);
    } else {
      out += fmt::format("  error: {} cannot be reached{}\n", goal, r.fromSave ? " from the saved state" : " from a fresh save");
    }
    if (r.deadEndCount == 0) {
      out += "  no dead ends\n";
    } else {
      out += fmt::format("  error: {} dead-end state(s): the clear can no longer be reached from them\n",
                         r.deadEndCount);
      // Prints at most ten states in full. The min also covers a list shorter than that, so the
      // loop never reads past its end.
      const std::size_t shown = std::min<std::size_t>(r.deadEnds.size(), 10);
      for (std::size_t i = 0; i < shown; ++i) {
        auto& d = r.deadEnds[i];
        out += fmt::format("    dead end {}: {} after {} taps: {}\n", i + 1, describe(d), d.taps.size(),
                           joinTaps(d.taps, ", "));
      }
      // Counts from deadEndCount, not from the length of the list. If 250 were counted and 50
      // stored, ten are shown and the line says 240 more.
      if (r.deadEndCount > shown) out += fmt::format("    ... and {} more (see --json)\n", r.deadEndCount - shown);
    }
    for (auto& h : r.hintWithoutText)
      out += fmt::format("  error: hint without text {} after {} taps: {}\n", describe(h), h.taps.size(),
                         joinTaps(h.taps, ", "));
    if (r.boundHit) out += fmt::format("  error: bound hit: {}; the exploration is incomplete\n", r.boundWhy);
    if (r.stoppedAtGoal) out += "  stopped at the first goal found (most progress first): dead ends are not all known\n";
    if (r.invisible.empty()) {
      out += "  every saved change shows in the room view\n";
    } else {
      // Counts the changes without an explanation, by the same index rule as in Failed(). With
      // three unseen changes of which the second is explained, open is 2 and the line says 1
      // explained. The "error: " prefix appears only under strict with open above 0, the same case
      // in which these changes fail the report.
      std::size_t open = 0;
      for (std::size_t i = 0; i < r.invisible.size(); ++i) open += i < r.explained.size() && r.explained[i] ? 0 : 1;
      out += fmt::format("  {}{} saved change(s) the room view does not show ({} explained in the design note):\n",
                         r.strict && open ? "error: " : "", r.invisible.size(), r.invisible.size() - open);
      for (std::size_t i = 0; i < r.invisible.size(); ++i) {
        auto& d = r.invisible[i];
        const bool why = i < r.explained.size() && r.explained[i];
        out += fmt::format("    unseen {}{}: {} after {} taps: {}\n", i + 1, why ? " (explained)" : "", describe(d),
                           d.taps.size(), joinTaps(d.taps, ", "));
      }
    }
  }
  // Stands outside the explored block, so a chart error is shown even for a report without
  // exploration.
  out += ChartText(r.chart);
  if (r.monkey.ran) {
    out += fmt::format("monkey: seed {}, {:.1f} min of game time, {} taps, {} restarts\n", r.monkey.seed,
                       r.monkey.minutes, r.monkey.taps, r.monkey.restarts);
    // Each violation carries its check, the tap number and the last taps in its message, so these
    // lines need no further state.
    for (auto& v : r.monkey.violations) out += fmt::format("  error [{}] {}: {}\n", v.check, v.where, v.message);
    if (r.monkey.violations.empty()) out += "  every invariant held\n";
  }
  // Asks Failed() again instead of tracking errors on the way, so this line, the "ok" key in the
  // JSON and the exit code can't disagree.
  out += r.Failed() ? "result: FAILED\n" : "result: ok\n";
  return out;
}

// Writes one array for all scenes, even for a single one, with the objects in the order of the
// reports. Each line but the last in an object ends in a comma, so a new key must go before
// "monkey", or take over its place without a comma.
std::string ToJson(const std::vector<Report>& reports) {
  std::string out = "[\n";
  for (std::size_t i = 0; i < reports.size(); ++i) {
    const Report& r = reports[i];
    out += "  {\n";
    out += fmt::format("    \"scene\": {},\n", JsonString(r.scene));
    out += fmt::format("    \"ok\": {},\n", r.Failed() ? "false" : "true");
    out += fmt::format("    \"errors\": {},\n", jsonArray(r.errors, jsonFinding, "    "));
    out += fmt::format("    \"explored\": {},\n", r.explored ? "true" : "false");
    out += fmt::format("    \"goal\": {},\n", JsonString(r.goal));
    out += fmt::format("    \"clear_reachable\": {},\n", r.clearReachable ? "true" : "false");
    out += fmt::format("    \"shortest_clear\": {},\n", jsonList(r.shortestClear));
    out += fmt::format("    \"states\": {},\n", r.states);
    out += fmt::format("    \"transitions\": {},\n", r.transitions);
    out += fmt::format("    \"save_states\": {},\n", r.saveStates);
    out += fmt::format("    \"reduced_save_states\": {},\n", r.reducedSaves);
    out += fmt::format("    \"dead_end_count\": {},\n", r.deadEndCount);
    out += fmt::format("    \"dead_ends\": {},\n", jsonArray(r.deadEnds, jsonState, "    "));
    out += fmt::format("    \"hint_without_text\": {},\n", jsonArray(r.hintWithoutText, jsonState, "    "));
    out += fmt::format("    \"invisible_changes\": {},\n", jsonArray(r.invisible, jsonState, "    "));
    out += fmt::format("    \"stopped_at_goal\": {},\n", r.stoppedAtGoal ? "true" : "false");
    out += fmt::format("    \"full_slot_states\": {},\n", r.fullSlotStates);
    // Written as null when no full-slot state was found, so that a default state with empty fields
    // isn't mistaken for a real one.
    out += fmt::format("    \"first_full_slots\": {},\n", r.fullSlotStates ? jsonState(r.firstFullSlots) : "null");
    out += fmt::format("    \"full_slot_items\": {},\n", jsonList(r.fullSlotItems));
    // The one key that may be absent. It can be left out without harming the commas because other
    // keys always follow it.
    if (r.chart.drawn || !r.chart.error.empty()) out += fmt::format("    \"chart\": {},\n", ChartJson(r.chart));
    out += fmt::format("    \"bound_hit\": {},\n", r.boundHit ? "true" : "false");
    out += fmt::format("    \"bound\": {},\n", JsonString(r.boundWhy));
    // Three decimals here, against one in the text report, where the time is only for reading.
    out += fmt::format("    \"seconds\": {:.3f},\n", r.seconds);
    out += fmt::format("    \"skipped\": {},\n", r.skipped);
    out += fmt::format("    \"monkey\": {{\"ran\": {}, \"seed\": {}, \"minutes\": {}, \"taps\": {}, \"restarts\": {}, "
                       "\"violations\": {}}}\n",
                       r.monkey.ran ? "true" : "false", r.monkey.seed, r.monkey.minutes, r.monkey.taps,
                       r.monkey.restarts, jsonArray(r.monkey.violations, jsonFinding, "    "));
    // The comma between scenes goes after every object except the last. With no reports the loop
    // doesn't run, and the result is still a valid empty array.
    out += i + 1 < reports.size() ? "  },\n" : "  }\n";
  }
  return out + "]\n";
}

}  // namespace escape_check
