// The puzzle dependency chart of a stage, from its explored state graph:
// every step (an item got or used, a flag cleared, the goal), and for each
// step the steps that come before it on every path to it (its necessary
// predecessors), reduced to the direct ones and drawn left to right with
// Graphviz.
//
// A step's necessary predecessors are the steps done in every explored state
// from which a tap made it. The exploration follows one order of
// independent tasks only (see explorer.cpp), which puts a task it followed
// alone before everything after it; such a pair is kept only when an
// exploration with that step forbidden cannot make the later step either.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "tools/escape_check/check.h"
#include "tools/escape_check/explorer.h"
#include "tools/escape_check/report.h"

namespace escape_check {

// Explores the stage again from `starts` with some steps forbidden, until
// each target step has been made (or everything without them is explored).
using ExploreWithout = std::function<ExploreOutcome(const std::vector<StartState>& starts, const std::set<int>& forbidden,
                                                    const std::set<int>& targets)>;

// What the player sees of each step: from the design note's item and flag
// tables ("| Item001 | small brass key ... |"), else from the scene (an
// item's picture name); by step (steps.h).
std::map<int, std::string> StepNames(const std::filesystem::path& designNote,
                                     const std::vector<std::string>& itemImages);

// What the stage's hint selector says for a progress (the steps done); an
// empty function for a stage without one.
using HintProbe = std::function<std::vector<int>(const std::vector<int>& done)>;

// The hint beside a step is the selector's answer when everything that does
// not need the step is done: the selector covers the step when making it
// changes that answer.
ChartReport BuildChart(const ExploreOutcome& outcome, const std::map<int, std::string>& names,
                       const ExploreWithout& exploreWithout, const HintProbe& hintAt);

// Compares the chart with a table made by hand: lines "STEP + STEP <- STEP,
// STEP" (a node by all its steps, its direct predecessors; steps named as
// StepName does) and "missing: STEP, ..." for steps the table leaves out.
// Empty when they agree, else every difference.
std::string CompareChart(const ChartReport& chart, const std::filesystem::path& table);

// The chart as Graphviz input, and drawn into file (.svg or .png) by
// Graphviz's dot. Empty on success, else why not.
std::string ChartDot(const ChartReport& chart, const std::string& title);
std::string DrawChart(const ChartReport& chart, const std::string& title, const std::filesystem::path& file);

}  // namespace escape_check
