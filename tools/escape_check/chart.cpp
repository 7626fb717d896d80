/*
 * Turns the record of an exploration into a graph of puzzle steps, checks it against a table made
 * by hand and draws it. BuildChart intersects the progress each step was made from to find what
 * must come first, and calls back for further explorations where the order followed may be the
 * only reason. It then joins steps made by the same taps, reduces predecessors to direct ones and
 * asks the hint selector about each node. CompareChart and ChartDot work from the finished
 * ChartReport, and DrawChart hands ChartDot's text to Graphviz as a child process.
 */
#include "tools/escape_check/chart.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "tools/escape_check/scene_walk.h"
#include "tools/escape_check/steps.h"

// POSIX leaves this declaration to the program; with it dot gets the checker's own environment.
extern char** environ;

namespace escape_check {

namespace fs = std::filesystem;

namespace {

std::string trim(const std::string& s) {
  const auto b = s.find_first_not_of(" \t`");
  const auto e = s.find_last_not_of(" \t`");
  return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}

// "small brass key with a lark tag (cellar padlock)" -> the part before the
// first bracket: the chart has little room.
std::string shortName(const std::string& s) {
  const auto cut = s.find(" (");
  return trim(cut == std::string::npos ? s : s.substr(0, cut));
}

}  // namespace

// An item takes its name from the note, then from its picture, then from ItemName; a flag from the
// note or FlagName. A missing note only makes the names plainer.
std::map<int, std::string> StepNames(const fs::path& designNote, const std::vector<std::string>& itemImages) {
  std::map<int, std::string> items, flags;
  std::ifstream in(designNote);
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("|", 0) != 0) continue;
    std::vector<std::string> cells;
    std::stringstream ss(line.substr(1));
    for (std::string cell; std::getline(ss, cell, '|');) cells.push_back(trim(cell));
    if (cells.size() < 2 || cells[1].empty()) continue;
    const std::string id = cells[0].substr(0, cells[0].find(' '));  // "LogicFlag001 (START)"
    // emplace keeps the first name when a later row repeats an id.
    if (const int item = ParseItemName(id); item >= 0) items.emplace(item, shortName(cells[1]));
    if (const int flag = ParseFlagName(id); flag >= 0) flags.emplace(flag, shortName(cells[1]));
  }
  std::map<int, std::string> names;
  for (int i = 0; i < 100; ++i) {
    std::string what;
    if (auto it = items.find(i); it != items.end()) {
      what = it->second;
    } else if (static_cast<std::size_t>(i) < itemImages.size() && !itemImages[static_cast<std::size_t>(i)].empty()) {
      // "lark/item_smallkey_icon" -> "smallkey"
      what = itemImages[static_cast<std::size_t>(i)];
      // Without a slash, npos + 1 wraps to 0 and keeps the whole name. Underscores are replaced
      // last because the prefix and suffix tests look for them: "item_red_key_icon" becomes
      // "red_key", then "red key".
      what = what.substr(what.find_last_of('/') + 1);
      if (what.rfind("item_", 0) == 0) what = what.substr(5);
      if (auto icon = what.rfind("_icon"); icon != std::string::npos && icon + 5 == what.size()) what.resize(icon);
      std::replace(what.begin(), what.end(), '_', ' ');
    } else {
      what = ItemName(i);
    }
    names[kStepGot + i] = "get " + what;
    names[kStepUsed + i] = "use " + what;
  }
  for (int f = 0; f < 200; ++f) {
    auto it = flags.find(f);
    names[kStepFlag + f] = it != flags.end() ? it->second : FlagName(f);
  }
  names[kStepGoal] = "the clear";
  return names;
}

namespace {

using StepSet = std::set<int>;

StepSet toSet(const std::vector<int>& v) { return StepSet(v.begin(), v.end()); }

// Both sides must be sorted ascending, as std::set_intersection requires, so the explorer's
// progress lists have to be sorted. The result is built apart because the set is still being read.
void intersect(StepSet& into, const std::vector<int>& with) {
  StepSet out;
  std::set_intersection(into.begin(), into.end(), with.begin(), with.end(), std::inserter(out, out.end()));
  into.swap(out);
}

}  // namespace

// np works with single steps, before with nodes (steps joined under one representative). np must
// be final before the nodes' predecessors are taken from it, so the extra explorations come first.
// hintAt is first called after the last of them, which a caller that can hold one engine at a time
// relies on.
ChartReport BuildChart(const ExploreOutcome& o, const std::map<int, std::string>& names,
                       const ExploreWithout& exploreWithout, const HintProbe& hintAt) {
  ChartReport c;
  // The witnesses of each step, and the steps done before every one of them.
  std::map<int, std::vector<int>> by;
  // Witness numbers go in ascending, so steps with the same witnesses get equal vectors, the key
  // of the grouping below.
  for (std::size_t i = 0; i < o.witnesses.size(); ++i)
    for (int s : o.witnesses[i].made) by[s].push_back(static_cast<int>(i));
  std::map<int, StepSet> np;
  for (auto& [s, ws] : by) {
    // ws has at least one entry, since by is filled only through push_back. Intersecting can only
    // shrink the set: witnesses from {1, 2, 5} and {2, 5, 9} leave {2, 5}.
    StepSet done = toSet(o.progress[static_cast<std::size_t>(o.witnesses[static_cast<std::size_t>(ws.front())].fromSave)]);
    for (int w : ws) intersect(done, o.progress[static_cast<std::size_t>(o.witnesses[static_cast<std::size_t>(w)].fromSave)]);
    np[s] = std::move(done);
  }
  // A step the reduction followed alone comes before everything explored
  // after it: confirm each such pair by exploring without that step.
  StepSet suspects;
  for (auto& [x, before] : np)
    for (int y : before)
      if (o.keptSteps.count(y)) suspects.insert(y);
  for (int y : suspects) {
    StepSet targets;
    for (auto& [x, before] : np)
      if (before.count(y)) targets.insert(x);
    if (targets.empty()) continue;  // an earlier exploration settled them all
    // Only from where it was followed alone can a path that never makes it
    // differ from the explored ones.
    const ExploreOutcome without = exploreWithout(o.keptAt.at(y), {y}, targets);
    ++c.extraExplorations;
    // A step made without y did not need y, and the progress it was made from thins its set: if
    // np[7] is {3, 5} and 7 is made from {5} with 3 forbidden, np[7] becomes {5}. A target that
    // gets no witness here keeps y as a necessary predecessor.
    for (const StepWitness& w : without.witnesses)
      for (int s : w.made)
        if (auto it = np.find(s); it != np.end()) intersect(it->second, without.progress[static_cast<std::size_t>(w.fromSave)]);
  }

  // Steps always made by the same taps are one node.
  std::map<std::vector<int>, std::vector<int>> groups;  // witnesses -> steps
  for (auto& [s, ws] : by) groups[ws].push_back(s);
  std::map<int, int> nodeOf;  // step -> the node's first step
  for (auto& [ws, steps] : groups) {
    // The steps were added in ascending order, so the front is the lowest. The goal takes its
    // place when present, because the code below finds the goal's node by kStepGoal itself.
    int rep = steps.front();
    if (std::find(steps.begin(), steps.end(), kStepGoal) != steps.end()) rep = kStepGoal;
    for (int s : steps) nodeOf[s] = rep;
  }
  std::map<int, StepSet> before;  // node -> necessary predecessor nodes
  for (auto& [s, rep] : nodeOf) {
    if (s != rep) continue;
    StepSet b;
    // A step without a witness, such as one already done in the state explored from, has no node
    // and is dropped.
    for (int y : np[s])
      if (nodeOf.count(y) && nodeOf[y] != rep) b.insert(nodeOf[y]);
    before[rep] = std::move(b);
  }
  for (auto& [x, b] : before)
    for (int y : b) c.pairs.emplace_back(y, x);

  auto nodeName = [&](int rep) {
    std::string n;
    auto add = [&](int s) {
      auto it = names.find(s);
      n += (n.empty() ? "" : " + ") + (it != names.end() ? it->second : StepName(s));
    };
    add(rep);
    for (auto& [s, r] : nodeOf)
      if (r == rep && s != rep) add(s);
    return n;
  };
  const bool hasGoal = before.count(kStepGoal) > 0;
  for (auto& [x, b] : before) {
    ChartStep step;
    step.step = x;
    for (auto& [s, r] : nodeOf)
      if (r == x && s != x) step.also.push_back(s);
    step.name = nodeName(x);
    for (int y : b) {
      // before holds all necessary predecessors, so y is indirect when another predecessor z needs
      // it too: with {1, 2} before 3 and {1} before 2, only 2 stays direct to 3.
      bool direct = true;
      for (int z : b)
        if (z != y && before[z].count(y)) direct = false;
      if (direct) step.before.push_back(y);
    }
    // A step counts only when the goal needs it; if no goal was made, every step lands in
    // noPathToGoal. Testing hasGoal first also keeps operator[] from adding an empty goal node to
    // the map being walked.
    step.leadsToGoal = x == kStepGoal || (hasGoal && before[kStepGoal].count(x));
    if (hintAt) {
      // Every step that does not need this one: the chart's, and every other
      // item and flag the selector may test (steps no explored tap made).
      std::vector<int> done, with;
      std::set<int> universe;
      for (int i = 0; i < 50; ++i) universe.insert({kStepGot + i, kStepUsed + i, kStepFlag + i});
      for (auto& [s, rep] : nodeOf) universe.insert(s);
      for (int s : universe) {
        // The goal, this node's own steps and the steps that need it are left out, which gives the
        // furthest progress possible with this node still undone.
        if (s == kStepGoal || (nodeOf.count(s) && nodeOf[s] == x) || (np.count(s) && np[s].count(x))) continue;
        done.push_back(s);
      }
      with = done;
      for (auto& [s, rep] : nodeOf)
        if (rep == x && s != kStepGoal) with.push_back(s);
      std::sort(done.begin(), done.end());
      std::sort(with.begin(), with.end());
      // The two lists differ only by this node's steps, so a changed answer is due to them. Whole
      // answers are compared, though only the first id is kept for display.
      const std::vector<int> before = hintAt(done), after = hintAt(with);
      step.hint = before.empty() ? -1 : before.front();
      step.covered = before != after;
    }
    if (!step.leadsToGoal) c.noPathToGoal.push_back(step.name);
    if (!step.covered) c.uncovered.push_back(step.name);
    c.steps.push_back(std::move(step));
  }

  // How many steps are open at once along the shortest path to the goal: not
  // done, every necessary predecessor done.
  bool first = true;
  // The last state of the path is not measured. Adding to i, not subtracting from size(), keeps an
  // empty path from wrapping the unsigned size.
  for (std::size_t i = 0; i + 1 < o.goalPath.size(); ++i) {
    const std::vector<int>& done = o.progress[static_cast<std::size_t>(o.goalPath[i])];
    std::size_t open = 0;
    for (auto& [x, b] : before) {
      if (std::binary_search(done.begin(), done.end(), x)) continue;
      bool ready = true;
      for (int y : np[x]) ready = ready && std::binary_search(done.begin(), done.end(), y);
      if (ready) ++open;
    }
    std::string at = "at the start";
    if (i > 0) {
      const std::vector<int>& prev = o.progress[static_cast<std::size_t>(o.goalPath[i - 1])];
      std::vector<int> made;
      std::set_difference(done.begin(), done.end(), prev.begin(), prev.end(), std::back_inserter(made));
      if (made.empty()) continue;  // a puzzle input entered: nothing new is open
      at = "after " + nodeName(nodeOf.count(made.front()) ? nodeOf[made.front()] : made.front());
    }
    if (first || open > c.widest) c.widest = open, c.widestAt = at;
    if (first || open < c.narrowest) c.narrowest = open, c.narrowestAt = at;
    first = false;
  }
  c.drawn = true;
  return c;
}

std::string CompareChart(const ChartReport& chart, const fs::path& table) {
  std::ifstream in(table);
  if (!in) return fmt::format("{}: no such table", table.string());
  auto split = [](const std::string& s, char sep) {
    std::vector<std::string> out;
    std::stringstream ss(s);
    // Blank parts are dropped, so "X <-" with nothing after the arrow means a step that needs
    // nothing.
    for (std::string part; std::getline(ss, part, sep);)
      if (!trim(part).empty()) out.push_back(trim(part));
    return out;
  };
  std::map<std::string, std::set<std::string>> want;
  std::set<std::string> missing;
  for (std::string line; std::getline(in, line);) {
    line = trim(line);
    if (line.empty() || line[0] == '#') continue;
    if (line.rfind("missing:", 0) == 0) {
      for (auto& s : split(line.substr(8), ',')) missing.insert(s);
      continue;
    }
    const auto arrow = line.find("<-");
    if (arrow == std::string::npos) return fmt::format("{}: not a line of the table: {}", table.string(), line);
    auto before = split(line.substr(arrow + 2), ',');
    want[trim(line.substr(0, arrow))] = std::set<std::string>(before.begin(), before.end());
  }
  std::map<std::string, std::set<std::string>> got;
  for (const ChartStep& s : chart.steps) {
    // The table must spell a joined node the same way: representative first, then the others
    // ascending. Predecessors are named by their representative alone, in any order, as they are
    // compared as sets.
    std::string node = StepName(s.step);
    for (int a : s.also) node += " + " + StepName(a);
    std::set<std::string> before;
    for (int b : s.before) before.insert(StepName(b));
    got[node] = before;
  }
  std::string diff;
  auto list = [](const std::set<std::string>& v) {
    std::string s;
    for (auto& x : v) s += (s.empty() ? "" : ", ") + x;
    return s.empty() ? std::string("nothing") : s;
  };
  for (auto& [node, before] : want)
    if (!got.count(node)) diff += fmt::format("  the chart has no step {}\n", node);
    else if (got[node] != before)
      diff += fmt::format("  {}: the chart has {} before it, the table {}\n", node, list(got[node]), list(before));
  for (auto& [node, before] : got)
    if (!want.count(node)) diff += fmt::format("  the table has no step {}\n", node);
  for (auto& m : missing)
    for (auto& [node, before] : got)
      if (node == m || node.rfind(m + " +", 0) == 0) diff += fmt::format("  {} is listed as missing, but the chart has it\n", m);
  return diff;
}

namespace {

std::string html(const std::string& s) {
  std::string out;
  for (char ch : s) {
    switch (ch) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += ch;
    }
  }
  return out;
}

// Words wrapped at about `width` characters, lines joined by <br/>.
std::string wrapped(const std::string& s, std::size_t width) {
  std::string out, line;
  std::stringstream ss(s);
  for (std::string word; ss >> word;) {
    // Lengths are bytes before escaping. At width 10, "old brass key" breaks after "old brass",
    // since 9 + 1 + 3 is 13; a word longer than the width gets its own line.
    if (!line.empty() && line.size() + 1 + word.size() > width) {
      out += (out.empty() ? "" : "<br/>") + html(line);
      line.clear();
    }
    line += (line.empty() ? "" : " ") + word;
  }
  if (!line.empty()) out += (out.empty() ? "" : "<br/>") + html(line);
  return out;
}

const char* fillOf(int step) {
  switch (KindOf(step)) {
    case StepKind::Got: return "#A9CCE3";
    case StepKind::Used: return "#F5CBA7";
    case StepKind::Flag: return "#ABEBC6";
    case StepKind::Goal: break;
  }
  return "#F7DC6F";
}

}  // namespace

std::string ChartDot(const ChartReport& chart, const std::string& title) {
  std::string dot = "digraph chart {\n";
  dot += "  rankdir=LR; ranksep=0.45; nodesep=0.18; newrank=true;\n";
  dot += fmt::format(
      "  graph [fontname=\"Noto Sans\", fontsize=18, labelloc=t, label=<<b>{}</b>, puzzle chart<br/><font "
      "point-size=\"11\">blue: an item got · orange: an item used · green: a flag cleared · gold: the clear · "
      "dashed: no path to the clear · an arrow leads from each step to the steps it makes possible</font>>];\n",
      html(title));
  dot += "  node [shape=box, style=\"rounded,filled\", fontname=\"Noto Sans\", fontsize=11, penwidth=1.1];\n";
  dot += "  edge [color=\"#5D6D7E\", arrowsize=0.6];\n";
  for (const ChartStep& s : chart.steps) {
    std::string hint;
    // Dark means the answer changes once the step is done, red that it stays the same. An empty
    // answer that changes leaves the label without a hint line.
    if (s.hint >= 0)
      hint = fmt::format("<br/><font point-size=\"9\" color=\"{}\">hint {}{}</font>", s.covered ? "#1B2631" : "#922B21",
                         s.hint, s.covered ? "" : ", not tested");
    else if (!s.covered)
      hint = "<br/><font point-size=\"9\" color=\"#922B21\">no hint</font>";
    const bool goal = s.step == kStepGoal;
    // A node's own style replaces the graph's default, so the dashed variant has to repeat rounded
    // and filled.
    dot += fmt::format("  s{} [label=<{}{}>, fillcolor=\"{}\"{}{}];\n", s.step,
                       goal ? "<b>" + wrapped(s.name, 26) + "</b>" : wrapped(s.name, 26), hint,
                       fillOf(s.step), goal ? ", peripheries=2, penwidth=2" : "",
                       s.leadsToGoal ? "" : ", style=\"rounded,filled,dashed\"");
  }
  for (const ChartStep& s : chart.steps)
    for (int b : s.before) dot += fmt::format("  s{} -> s{};\n", b, s.step);
  // dot creates a node on its first mention, so without this test a chart lacking the goal would
  // gain an empty s400. The name must stay s plus kStepGoal's number.
  if (std::any_of(chart.steps.begin(), chart.steps.end(), [](const ChartStep& s) { return s.step == kStepGoal; }))
    dot += "  { rank=max; s400; }\n";
  return dot + "}\n";
}

std::string DrawChart(const ChartReport& chart, const std::string& title, const fs::path& file) {
  const std::string ext = file.extension().string();
  if (ext != ".svg" && ext != ".png") return fmt::format("{}: the chart is written as .svg or .png", file.string());
  std::error_code ec;
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
  const fs::path input = file.string() + ".dot.tmp";
  {
    std::ofstream out(input);
    out << ChartDot(chart, title);
    if (!out) return fmt::format("{}: cannot be written", input.string());
  }
  // dot is run without a shell, its arguments as they are.
  const std::string format = "-T" + ext.substr(1);
  std::vector<std::string> args = {"dot", format, "-o", file.string(), input.string()};
  // The pointers lead into the strings of args, which must stay unchanged until the spawn; the
  // null ends the list.
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  // posix_spawnp returns its error number and does not report through errno; pid names a child to
  // wait for only when it returns 0.
  const int spawned = posix_spawnp(&pid, "dot", nullptr, nullptr, argv.data(), environ);
  int status = 0;
  if (spawned == 0) waitpid(pid, &status, 0);
  // Removed before either failure below is returned, so a failed drawing does not leave its input
  // behind.
  fs::remove(input, ec);
  if (spawned != 0)
    return "Graphviz's dot cannot be run (tools/install-deps.sh installs the graphviz package)";
  // The exit code has a meaning only after a normal exit; a dot killed by a signal counts as
  // failed too.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return fmt::format("dot failed to draw {}", file.string());
  return {};
}

}  // namespace escape_check
