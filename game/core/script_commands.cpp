// Play-script commands that read the game's state:
//   enter game                         GameManager.ShowGame(), one frame
//   expect room NAME                   node name of the current room
//   expect slot N ItemNNN|empty        what inventory slot N (0..5) holds
//   expect selected ItemNNN|none       the selected inventory item
//   expect item ItemNNN none|held|used the saved state of an item
//   expect flag LogicFlagNNN none|clear|INTEGER  the saved flag cell
#include <charconv>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/engine.h"
#include "engine/node.h"
#include "engine/script.h"
#include "game/core/data_manager.h"
#include "game/core/enums.h"
#include "game/items/item_manager.h"
#include "game/rooms/room_manager.h"
#include "game/ui/game_manager.h"

namespace game {

namespace {

using Args = std::vector<std::string>;

// Accepts a whole decimal number only: from_chars stops at the first other character, so "3a" is
// refused by the end test. It has written 3 to out by then, so out counts only when the result is
// true.
bool ParseInt(const std::string& s, int& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}

// Empty text means the argument count is right. The commands below use the same convention for
// their own result, empty for success and a message for failure, so they can return this text
// unchanged.
std::string Usage(const Args& a, std::size_t n, const char* usage) {
  return a.size() == n ? std::string() : fmt::format("usage: {}", usage);
}

std::string EnterGame(eng::ScriptContext& c, const Args& a) {
  if (auto u = Usage(a, 0, "enter game"); !u.empty()) return u;
  GameManager::Instance().ShowGame();
  c.runner.Frames(1);
  return {};
}

std::string ExpectRoom(eng::ScriptContext&, const Args& a) {
  if (auto u = Usage(a, 1, "expect room NAME"); !u.empty()) return u;
  // Exists() is asked first because Instance() would create a RoomManager when there is none, and
  // the check would then change the scene it is looking at.
  Room* room = RoomManager::Exists() ? RoomManager::Instance().GetCurrentRoom() : nullptr;
  const std::string name = room ? room->GetNode().Name() : "(none)";
  return name == a[0] ? std::string() : fmt::format("room is {}, expected {}", name, a[0]);
}

std::string ExpectSlot(eng::ScriptContext&, const Args& a) {
  if (auto u = Usage(a, 2, "expect slot N ItemNNN|empty"); !u.empty()) return u;
  int index = -1;
  if (!ParseInt(a[0], index) || index < 0 || index >= ItemManager::MAX_ITEM_NUM)
    return fmt::format("slot '{}' is not 0 to {}", a[0], ItemManager::MAX_ITEM_NUM - 1);
  // None stands for an empty slot. "None" is also a listed enumeration name, so it is refused
  // below and "empty" stays the one way to ask for it.
  ItemTypes want = ItemTypes::None;
  if (a[1] != "empty" && (!eng::EnumFromName(a[1], want) || want == ItemTypes::None))
    return fmt::format("'{}' is not an item (ItemNNN or empty)", a[1]);
  const ItemTypes saved = DataManager::Instance().GetBelongingItem(index);
  ItemManager& items = ItemManager::Instance();
  // With no button for this slot only the saved value is compared.
  ItemButton* button = index < static_cast<int>(items.itemButtons.size()) ? items.itemButtons[index].Get() : nullptr;
  auto show = [](ItemTypes t) { return t == ItemTypes::None ? std::string("empty") : ItemName(t); };
  // The save is compared first. Once it matches, a button showing something else means the screen
  // and the save disagree, which gets its own message.
  if (saved != want) return fmt::format("slot {} holds {} (saved), expected {}", index, show(saved), a[1]);
  if (button && button->GetItemType() != want)
    return fmt::format("slot {} shows {} but {} is saved", index, show(button->GetItemType()), show(saved));
  return {};
}

std::string ExpectSelected(eng::ScriptContext&, const Args& a) {
  if (auto u = Usage(a, 1, "expect selected ItemNNN|none"); !u.empty()) return u;
  ItemTypes want = ItemTypes::None;
  if (a[0] != "none" && (!eng::EnumFromName(a[0], want) || want == ItemTypes::None))
    return fmt::format("'{}' is not an item (ItemNNN or none)", a[0]);
  // The selection is asked of ItemManager; unlike the slot check, nothing is compared with the
  // save.
  const ItemTypes got = ItemManager::Instance().GetSelectedItem();
  if (got == want) return {};
  return fmt::format("selected is {}, expected {}", got == ItemTypes::None ? "none" : ItemName(got), a[0]);
}

std::string ExpectItem(eng::ScriptContext&, const Args& a) {
  if (auto u = Usage(a, 2, "expect item ItemNNN none|held|used"); !u.empty()) return u;
  ItemTypes item = ItemTypes::None;
  if (!eng::EnumFromName(a[0], item) || item == ItemTypes::None) return fmt::format("'{}' is not an item", a[0]);
  // Left unset here because each branch that goes on assigns it and the last one returns.
  ItemStatus want;
  if (a[1] == "none") want = ItemStatus::None;
  else if (a[1] == "held") want = ItemStatus::Belonging;
  else if (a[1] == "used") want = ItemStatus::Used;
  else return fmt::format("'{}' is not none, held or used", a[1]);
  const ItemStatus got = DataManager::Instance().GetItemStatus(item);
  if (got == want) return {};
  const char* names[] = {"none", "held", "used"};
  // The state is a stored integer cast to the enumeration, so it is range-checked before it
  // indexes the three names; anything outside 0 to 2 prints as "?".
  const int g = static_cast<int>(got);
  return fmt::format("{} is {}, expected {}", a[0], g >= 0 && g < 3 ? names[g] : "?", a[1]);
}

std::string ExpectFlag(eng::ScriptContext&, const Args& a) {
  if (auto u = Usage(a, 2, "expect flag LogicFlagNNN none|clear|INTEGER"); !u.empty()) return u;
  LogicFlags flag = LogicFlags::None;
  if (!eng::EnumFromName(a[0], flag) || flag == LogicFlags::None) return fmt::format("'{}' is not a flag", a[0]);
  // A plate's cell holds an item number, so plain integers are accepted beside the two words.
  // "clear" and "1" ask for the same thing, and "-1" matches an unset plate.
  int want = 0;
  if (a[1] == "none") want = static_cast<int>(LogicStatus::None);
  else if (a[1] == "clear") want = static_cast<int>(LogicStatus::Clear);
  else if (!ParseInt(a[1], want)) return fmt::format("'{}' is not none, clear or an integer", a[1]);
  const int got = static_cast<int>(DataManager::Instance().GetFlagStatus(flag));
  return got == want ? std::string() : fmt::format("{} is {}, expected {}", a[0], got, a[1]);
}

// Initialising this constant registers the commands as a side effect, and its value is not read.
// If a linker leaves this object out of a static library link, the commands vanish without an
// error.
const bool registered = [] {
  eng::ScriptCommands::Register("enter game", EnterGame);
  eng::ScriptCommands::Register("expect room", ExpectRoom);
  eng::ScriptCommands::Register("expect slot", ExpectSlot);
  eng::ScriptCommands::Register("expect selected", ExpectSelected);
  eng::ScriptCommands::Register("expect item", ExpectItem);
  eng::ScriptCommands::Register("expect flag", ExpectFlag);
  return true;
}();

}  // namespace

}  // namespace game
