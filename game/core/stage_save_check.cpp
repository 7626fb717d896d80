/*
 * Judges the saved lists of a stage in two ways. StageSaveProblem reads the raw stored values and
 * returns the first problem it meets, or empty text; MendStageLists repairs typed lists in place
 * and returns one message per repair. Both use the same range tests, so they agree on which single
 * values are legal. Only the mending compares held items with their states.
 */
#include "game/core/stage_save_check.h"

#include <fmt/format.h>

namespace game {

namespace {

constexpr int kSlots = 6;                                // ItemManager::MAX_ITEM_NUM
constexpr int kItems = static_cast<int>(ItemTypes::MAX);
constexpr int kFlags = static_cast<int>(LogicFlags::Max);

// -1 is an empty slot. Items 0 to 99 are accepted, though only the first 50 have numbered names.
bool IsItemOrNone(int v) { return v == ToInt(ItemTypes::None) || (v >= 0 && v < kItems); }
bool IsItemState(int v) { return v >= static_cast<int>(ItemStatus::None) && v <= static_cast<int>(ItemStatus::Used); }
// A flag cell: a state, an unset plate (-1) or a plate's item number.
bool IsFlagCell(int v) { return v >= -1 && v <= static_cast<int>(LogicStatus::OriginalStatus); }

// On success list points into values, so it is good only as long as values is left alone. When the
// key is missing it keeps the caller's null.
std::string ListProblem(const eng::SaveValues& values, const char* key, int length,
                        const std::vector<int>*& list) {
  const auto it = values.find(key);
  if (it == values.end()) return fmt::format("the list {} is missing", key);
  list = std::get_if<std::vector<int>>(&it->second);
  if (!list) return fmt::format("{} is not a list of integers", key);
  if (static_cast<int>(list->size()) != length)
    return fmt::format("{} has {} entries, not {}", key, list->size(), length);
  return {};
}

template <class E>
void FitLength(std::vector<E>& list, int length, E def, const char* key, std::vector<std::string>& mends) {
  if (static_cast<int>(list.size()) == length) return;
  // The message is built before the resize because it reports the old length.
  mends.push_back(list.size() < static_cast<std::size_t>(length)
                      ? fmt::format("{} had {} entries; the missing ones are set to none", key, list.size())
                      : fmt::format("{} had {} entries; only the first {} are kept", key, list.size(), length));
  // Pads a short list with def or cuts a long one: 48 items become 100 with 52 new entries at
  // none.
  list.resize(length, def);
}

}  // namespace

std::string StageSaveProblem(const eng::SaveValues& values) {
  // Without this key no lists are expected yet, so their absence is no problem.
  if (values.find(STAGE_KEY_DATA_CREATED) == values.end()) return {};
  const std::vector<int>* slots = nullptr;
  const std::vector<int>* items = nullptr;
  const std::vector<int>* flags = nullptr;
  // All three checks run while the braced list is built, before the loop starts. The pointers may
  // be followed only after every text has proved empty, which also fixes the lengths the loops
  // below index by.
  for (std::string why : {ListProblem(values, STAGE_KEY_ITEM_BELONGING, kSlots, slots),
                          ListProblem(values, STAGE_KEY_ITEM_STATUS, kItems, items),
                          ListProblem(values, STAGE_KEY_FLAG_STATUS, kFlags, flags)})
    if (!why.empty()) return why;
  for (int i = 0; i < kSlots; ++i) {
    const int v = (*slots)[i];
    if (!IsItemOrNone(v)) return fmt::format("slot {} holds {}, which is no item", i, v);
    // Empty slots may repeat, hence the test for v >= 0. With item 6 in slots 2 and 4, the check
    // at i = 4 reports "Item007 is in slots 2 and 4".
    for (int j = 0; j < i; ++j)
      if (v >= 0 && (*slots)[j] == v) return fmt::format("{} is in slots {} and {}", ItemName(ItemTypes(v)), j, i);
  }
  for (int i = 0; i < kItems; ++i)
    if (!IsItemState((*items)[i]))
      return fmt::format("the state of {} is {}, which is no item state", ItemName(ItemTypes(i)), (*items)[i]);
  for (int i = 0; i < kFlags; ++i)
    if (!IsFlagCell((*flags)[i]))
      return fmt::format("the cell of {} is {}, which is no flag state", FlagName(LogicFlags(i)), (*flags)[i]);
  return {};
}

// The order matters: lengths come first because the loops index up to the fixed sizes, and slots
// and states are put in range before held items are matched with their states.
std::vector<std::string> MendStageLists(StageLists& lists) {
  std::vector<std::string> mends;
  FitLength(lists.belonging, kSlots, ItemTypes::None, STAGE_KEY_ITEM_BELONGING, mends);
  FitLength(lists.itemStatus, kItems, ItemStatus::None, STAGE_KEY_ITEM_STATUS, mends);
  FitLength(lists.flagStatus, kFlags, LogicStatus::None, STAGE_KEY_FLAG_STATUS, mends);
  for (int i = 0; i < kSlots; ++i) {
    const int v = ToInt(lists.belonging[i]);
    if (!IsItemOrNone(v)) {
      mends.push_back(fmt::format("slot {} held {}, which is no item; it is emptied", i, v));
      lists.belonging[i] = ItemTypes::None;
      continue;
    }
    // The earliest slot keeps a repeated item and later ones are emptied.
    for (int j = 0; j < i; ++j) {
      if (v >= 0 && lists.belonging[j] == lists.belonging[i]) {
        mends.push_back(fmt::format("{} was in slots {} and {}; slot {} is emptied", ItemName(lists.belonging[i]), j, i, i));
        lists.belonging[i] = ItemTypes::None;
        break;
      }
    }
  }
  for (int i = 0; i < kItems; ++i) {
    if (!IsItemState(static_cast<int>(lists.itemStatus[i]))) {
      mends.push_back(fmt::format("the state of {} was {}, which is no item state; it is set to none",
                                  ItemName(ItemTypes(i)), static_cast<int>(lists.itemStatus[i])));
      lists.itemStatus[i] = ItemStatus::None;
    }
  }
  // A held item is Belonging: a pick-up or use cut between two writes by an
  // older version left the slot and the state apart.
  for (ItemTypes held : lists.belonging) {
    // Every slot is None or 0 to 99 by now, so it can index the states. A held item whose state
    // was 7 was set to none above and becomes Belonging here, giving two messages.
    if (held == ItemTypes::None || lists.itemStatus[ToInt(held)] == ItemStatus::Belonging) continue;
    mends.push_back(fmt::format("{} is held but its state was {}; it is set to held", ItemName(held),
                                static_cast<int>(lists.itemStatus[ToInt(held)])));
    lists.itemStatus[ToInt(held)] = ItemStatus::Belonging;
  }
  for (int i = 0; i < kFlags; ++i) {
    // Cells from -1 to 100 are kept, so an unset plate survives while 101 is set to none.
    if (!IsFlagCell(static_cast<int>(lists.flagStatus[i]))) {
      mends.push_back(fmt::format("the cell of {} was {}, which is no flag state; it is set to none",
                                  FlagName(LogicFlags(i)), static_cast<int>(lists.flagStatus[i])));
      lists.flagStatus[i] = LogicStatus::None;
    }
  }
  return mends;
}

}  // namespace game
