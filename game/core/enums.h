// The enumerations of items, item states, puzzle flags and flag states.
// A flag cell is a plain integer: sort-puzzle plates keep an item number in
// it, so LogicStatus values are stored as int.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/reflect.h"

namespace game {

enum class ItemTypes : int { None = -1, START = 0, MAX = 100 };  // Item001..Item050 = 0..49
enum class ItemStatus : int { None = 0, Belonging = 1, Used = 2 };
enum class LogicFlags : int { None = -1, START = 0, Max = 200 };  // LogicFlag001..LogicFlag050 = 0..49
enum class LogicStatus : int { None = 0, Clear = 1, OriginalStatus = 100 };

constexpr ItemTypes Item(int number) { return static_cast<ItemTypes>(number - 1); }    // Item(1) == Item001
constexpr LogicFlags Flag(int number) { return static_cast<LogicFlags>(number - 1); }  // Flag(1) == LogicFlag001
constexpr int ToInt(ItemTypes t) { return static_cast<int>(t); }
constexpr int ToInt(LogicFlags f) { return static_cast<int>(f); }
constexpr int kNamedItems = 50;
constexpr int kNamedFlags = 50;

std::string ItemName(ItemTypes t);   // "Item007", "None"
std::string FlagName(LogicFlags f);  // "LogicFlag012", "None"

}  // namespace game

namespace eng {
template <>
struct EnumTraits<game::ItemTypes> {
  static constexpr const char* kName = "ItemTypes";
  static const std::vector<std::pair<std::string, int>>& Members();
};
template <>
struct EnumTraits<game::ItemStatus> {
  static constexpr const char* kName = "ItemStatus";
  static const std::vector<std::pair<std::string, int>>& Members();
};
template <>
struct EnumTraits<game::LogicFlags> {
  static constexpr const char* kName = "LogicFlags";
  static const std::vector<std::pair<std::string, int>>& Members();
};
template <>
struct EnumTraits<game::LogicStatus> {
  static constexpr const char* kName = "LogicStatus";
  static const std::vector<std::pair<std::string, int>>& Members();
};
}  // namespace eng
