/*
 * Builds the names of items and flags from their numbers, and lists the members of the four
 * enumerations for the engine's reflection. The name functions and the member lists use the same
 * format and the same limits, so a name printed by one is found in the other; a change to either
 * must be made in both.
 */
#include "game/core/enums.h"

#include <fmt/format.h>

namespace game {

std::string ItemName(ItemTypes t) {
  const int v = ToInt(t);
  // Values count from 0 but names from 1, so 6 gives "Item007". None and values from 50 up go to
  // the engine's lookup.
  if (v >= 0 && v < kNamedItems) return fmt::format("Item{:03}", v + 1);
  return eng::EnumName(t);
}

std::string FlagName(LogicFlags f) {
  const int v = ToInt(f);
  if (v >= 0 && v < kNamedFlags) return fmt::format("LogicFlag{:03}", v + 1);
  return eng::EnumName(f);
}

}  // namespace game

namespace eng {

const std::vector<std::pair<std::string, int>>& EnumTraits<game::ItemTypes>::Members() {
  static const auto m = [] {
    std::vector<std::pair<std::string, int>> v = {{"None", -1}};
    for (int i = 0; i < game::kNamedItems; ++i) v.emplace_back(fmt::format("Item{:03}", i + 1), i);
    // START has the same value as Item001, so the list holds two names for 0.
    v.emplace_back("START", 0);
    v.emplace_back("MAX", 100);
    return v;
  }();
  return m;
}

const std::vector<std::pair<std::string, int>>& EnumTraits<game::ItemStatus>::Members() {
  static const std::vector<std::pair<std::string, int>> m = {{"None", 0}, {"Belonging", 1}, {"Used", 2}};
  return m;
}

const std::vector<std::pair<std::string, int>>& EnumTraits<game::LogicFlags>::Members() {
  static const auto m = [] {
    std::vector<std::pair<std::string, int>> v = {{"None", -1}};
    for (int i = 0; i < game::kNamedFlags; ++i) v.emplace_back(fmt::format("LogicFlag{:03}", i + 1), i);
    v.emplace_back("START", 0);
    v.emplace_back("Max", 200);
    return v;
  }();
  return m;
}

const std::vector<std::pair<std::string, int>>& EnumTraits<game::LogicStatus>::Members() {
  static const std::vector<std::pair<std::string, int>> m = {{"None", 0}, {"Clear", 1}, {"OriginalStatus", 100}};
  return m;
}

}  // namespace eng
