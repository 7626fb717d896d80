// Play-script commands that read the inventory and the items' saved states:
//   expect slot N ItemNNN|empty        what inventory slot N (0..5) holds
//   expect selected ItemNNN|none       the selected inventory item
//   expect item ItemNNN none|held|used the saved state of an item
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/reflect.h"
#include "engine/script.h"
#include "game/core/data_manager.h"
#include "game/core/enums.h"
#include "game/items/item_button.h"
#include "game/items/item_manager.h"

namespace game {

namespace {

using Args = std::vector<std::string>;

// Like the other commands here, returns an empty string on success and the failure message
// otherwise. It checks the saved slot and then what the button shows.
std::string ExpectSlot(eng::ScriptContext&, const Args& a) {
  if (auto u = eng::ScriptUsage(a, 2, "expect slot N ItemNNN|empty"); !u.empty()) return u;
  int index = -1;
  if (!eng::ParseScriptInt(a[0], index) || index < 0 || index >= ItemManager::MAX_ITEM_NUM)
    return fmt::format("slot '{}' is not 0 to {}", a[0], ItemManager::MAX_ITEM_NUM - 1);
  ItemTypes want = ItemTypes::None;
  // The word "empty" leaves want at None. Writing the enum's own None is refused, so an empty slot
  // can be asked for in one way only.
  if (a[1] != "empty" && (!eng::EnumFromName(a[1], want) || want == ItemTypes::None))
    return fmt::format("'{}' is not an item (ItemNNN or empty)", a[1]);
  const ItemTypes saved = DataManager::Instance().GetBelongingItem(index);
  ItemManager& items = ItemManager::Instance();
  // The button list may be shorter than the six saved slots; without a button only the saved item
  // is checked.
  ItemButton* button = index < static_cast<int>(items.itemButtons.size()) ? items.itemButtons[index].Get() : nullptr;
  auto show = [](ItemTypes t) { return t == ItemTypes::None ? std::string("empty") : ItemName(t); };
  if (saved != want) return fmt::format("slot {} holds {} (saved), expected {}", index, show(saved), a[1]);
  // Reached only when the save is as expected, so a failure here means the button is out of step.
  // For example, with Item003 saved in slot 0 and expected there, an empty button passes the check
  // above and fails this one.
  if (button && button->GetItemType() != want)
    return fmt::format("slot {} shows {} but {} is saved", index, show(button->GetItemType()), show(saved));
  return {};
}

// Follows GetSelectedItem, so a slot whose close-up is open reads as "none".
std::string ExpectSelected(eng::ScriptContext&, const Args& a) {
  if (auto u = eng::ScriptUsage(a, 1, "expect selected ItemNNN|none"); !u.empty()) return u;
  ItemTypes want = ItemTypes::None;
  if (a[0] != "none" && (!eng::EnumFromName(a[0], want) || want == ItemTypes::None))
    return fmt::format("'{}' is not an item (ItemNNN or none)", a[0]);
  const ItemTypes got = ItemManager::Instance().GetSelectedItem();
  if (got == want) return {};
  return fmt::format("selected is {}, expected {}", got == ItemTypes::None ? "none" : ItemName(got), a[0]);
}

// Looks at the saved state alone and not at the slots: an item that has left its slot through
// RemoveItem is "used", not "none".
std::string ExpectItem(eng::ScriptContext&, const Args& a) {
  if (auto u = eng::ScriptUsage(a, 2, "expect item ItemNNN none|held|used"); !u.empty()) return u;
  ItemTypes item = ItemTypes::None;
  if (!eng::EnumFromName(a[0], item) || item == ItemTypes::None) return fmt::format("'{}' is not an item", a[0]);
  ItemStatus want;
  if (a[1] == "none") want = ItemStatus::None;
  else if (a[1] == "held") want = ItemStatus::Belonging;
  else if (a[1] == "used") want = ItemStatus::Used;
  else return fmt::format("'{}' is not none, held or used", a[1]);
  const ItemStatus got = DataManager::Instance().GetItemStatus(item);
  if (got == want) return {};
  // Indexed by the state's number, so the order must follow ItemStatus; a number outside 0 to 2
  // prints as "?".
  const char* names[] = {"none", "held", "used"};
  const int g = static_cast<int>(got);
  return fmt::format("{} is {}, expected {}", a[0], g >= 0 && g < 3 ? names[g] : "?", a[1]);
}

// The lambda runs while this constant is initialised, which registers the commands without a call
// from elsewhere.
const bool registered = [] {
  eng::ScriptCommands::Register("expect slot", ExpectSlot);
  eng::ScriptCommands::Register("expect selected", ExpectSelected);
  eng::ScriptCommands::Register("expect item", ExpectItem);
  return true;
}();

}  // namespace

}  // namespace game
