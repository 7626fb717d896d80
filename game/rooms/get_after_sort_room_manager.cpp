/*
 * Joins a sort puzzle and a pickup in one view. Until logicFlag is clear, a redraw shows the
 * plates from their stored flags; after that it disables sorting and picks the item's picture by
 * whether it was got.
 */
#include "game/rooms/get_after_sort_room_manager.h"

#include "game/core/data_manager.h"

namespace game {

void GetAfterSortRoomManager::OnActivate() {
  SortRoomManager::OnActivate();
  AddClickHandler(getParam.GetButton.Get(), &GetAfterSortRoomManager::GetItem);
}

void GetAfterSortRoomManager::OnDeactivate() {
  SortRoomManager::OnDeactivate();
  RemoveClickHandler(getParam.GetButton.Get(), &GetAfterSortRoomManager::GetItem);
}

void GetAfterSortRoomManager::GetItem(EventButton* eventButton) { ClickGetButton(getParam, eventButton); }

void GetAfterSortRoomManager::UpdateScreen() {
  const DataManager& data = DataManager::Instance();
  // Points at one of the component's own sprites, which outlive this call.
  const eng::Sprite* chosen = &defaultSprite;
  if (data.IsClearFlag(logicFlag)) {
    chosen = data.GotItem(getParam.ItemType) ? &getParam.AfterSprite : &getParam.BeforeSprite;
    DisableSort();
  } else {
    for (const SortParameter& plate : sortParams) {
      ShowItem(data.GetFlagStatus(plate.SortLogicFlag), plate.ItemImage.Get(), plate.ItemSprites);
      SetShown(plate.SortButton, true);
    }
  }
  SetRoomSprite(*chosen);
  // Compares pictures, not flags: the get button is shown whenever the chosen one equals
  // BeforeSprite, so defaultSprite and AfterSprite must differ from it.
  SetShown(getParam.GetButton, *chosen == getParam.BeforeSprite);
}

ESCAPE_COMPONENT(GetAfterSortRoomManager);

}  // namespace game
