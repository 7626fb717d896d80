/*
 * Runs a puzzle in which taps move items between the inventory and the plates, whose contents are
 * kept in saved flag slots. A tap goes from OnSortClicked to OnPlateClicked for the matching
 * plate, which updates slot and inventory and then asks isArranged. A right arrangement saves
 * logicFlag, calls Correct and starts the animation; any other change plays the tap sound and
 * redraws from the slots.
 */
#include "game/rooms/sort_room_manager.h"

#include <algorithm>

#include "game/core/data_manager.h"
#include "game/core/sound_manager.h"
#include "game/items/item_manager.h"
#include "game/rooms/plate_item_picture.h"

namespace game {

std::string SortRoomManager::Validate() const {
  // The arrangement reads one plate per answer entry.
  if (answers.size() > sortParams.size())
    return "answers has " + std::to_string(answers.size()) + " entries but there are only " +
           std::to_string(sortParams.size()) + " plates (sortParams): one answer per plate";
  return BaseRoomManager::Validate();
}

void SortRoomManager::OnActivate() {
  BaseRoomManager::OnActivate();
  for (const SortParameter& plate : sortParams) AddClickHandler(plate.SortButton.Get(), &SortRoomManager::OnSortClicked);
}

void SortRoomManager::OnDeactivate() {
  for (const SortParameter& plate : sortParams)
    RemoveClickHandler(plate.SortButton.Get(), &SortRoomManager::OnSortClicked);
}

void SortRoomManager::OnSortClicked(EventButton* eventButton) {
  // The loop goes on after a match, so a button listed for two plates acts on both.
  for (const SortParameter& plate : sortParams)
    if (plate.SortButton.Get() == eventButton) OnPlateClicked(plate.SortLogicFlag, eventButton);
}

bool SortRoomManager::isAnswerItem(ItemTypes item) const {
  return std::find(answers.begin(), answers.end(), item) != answers.end();
}

// Answer i must lie on plate i, and plates beyond the last answer are not compared: answers {3, 5}
// match slots 3, 5, 8. An empty answer list counts as arranged.
bool SortRoomManager::isArranged() const {
  const DataManager& data = DataManager::Instance();
  for (std::size_t i = 0; i < answers.size() && i < sortParams.size(); ++i)
    if (static_cast<int>(data.GetFlagStatus(sortParams[i].SortLogicFlag)) != ToInt(answers[i])) return false;
  return answers.size() <= sortParams.size();
}

void SortRoomManager::OnPlateClicked(LogicFlags flag, EventButton* eventButton) {
  DataManager& data = DataManager::Instance();
  ItemManager& items = ItemManager::Instance();
  const int content = static_cast<int>(data.GetFlagStatus(flag));
  // Read once before the inventory changes, so the later steps act on the item that was selected
  // at the tap.
  const ItemTypes selected = items.GetSelectedItem();
  // An item outside the answers is never laid, though the tap can still empty the plate. Item
  // number 0 is refused because its slot would read as empty.
  const bool laySelected = ToInt(selected) != EMPTY_PLATE && isAnswerItem(selected);
  bool changed = false;
  bool swapped = false;

  if (content == UNSET_PLATE) {
    data.SaveFlagStatus(flag, EMPTY_PLATE);
    changed = true;
  } else if (content != EMPTY_PLATE) {
    const ItemTypes onPlate = static_cast<ItemTypes>(content);
    // With a free slot, a plate holding 4 and answer item 7 selected, 4 goes to the inventory and
    // the slot becomes 0; the later block then saves 7 and removes it from the inventory.
    if (items.HasFreeSlot()) {
      items.AddItem(onPlate);
      data.SaveFlagStatus(flag, EMPTY_PLATE);
      changed = true;
    } else if (laySelected) {
      // Full inventory: the selected item leaves its slot and the plate's
      // item takes that slot, so nothing is lost.
      items.ChangeItem(selected, onPlate);
      data.SaveFlagStatus(flag, ToInt(selected));
      changed = swapped = true;
    } else {
      // Full inventory and nothing to swap: taking the item back would lose it.
      return;
    }
  }

  // After a swap the selected item has already left the inventory and its number is in the slot,
  // so this step must not run again.
  if (laySelected && !swapped) {
    data.SaveFlagStatus(flag, ToInt(selected));
    items.RemoveItem(selected);
    changed = true;
  }

  // Reached even when the tap changed nothing, so slots that already match still solve the puzzle.
  if (isArranged()) {
    SoundManager::Play(correctSound);
    // Saved before Correct and the animation, so both find the puzzle already solved.
    data.SaveFlagStatus(logicFlag, LogicStatus::Clear);
    Correct();
    StartSequence(DoAnimation(animeParam));
  } else if (changed) {
    SoundManager::Play(eventButton ? eventButton->ClickSound() : std::string());
    UpdateScreen();
  }
}

void SortRoomManager::ShowItem(LogicStatus status, eng::Image* image, const std::vector<eng::Sprite>& sprites) {
  ShowPlateItem(status, answers, image, sprites);
}

void SortRoomManager::DisableSort() {
  for (const SortParameter& plate : sortParams) {
    SetShown(plate.SortButton, false);
    SetShown(plate.ItemImage, false);
  }
}

void SortRoomManager::OnAnimeStart() { DisableSort(); }

void SortRoomManager::UpdateScreen() {
  const DataManager& data = DataManager::Instance();
  SetRoomSprite(defaultSprite);
  const bool solved = data.IsClearFlag(logicFlag);
  for (const SortParameter& plate : sortParams) {
    ShowItem(data.GetFlagStatus(plate.SortLogicFlag), plate.ItemImage.Get(), plate.ItemSprites);
    // Solving takes away the buttons only; this redraw still shows the items on their plates.
    SetShown(plate.SortButton, !solved);
  }
}

ESCAPE_COMPONENT(SortRoomManager);

}  // namespace game
