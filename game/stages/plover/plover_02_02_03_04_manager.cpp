/*
 * Takes two items in either order, one per panel, and plays closing frames once both are in. Each
 * click handler passes its own parameter to SetPanel, which removes the selected item; from then
 * on WasItemUsed reports that panel as filled, and the pictures, the buttons and the final test
 * all rest on it. When the frames end, OnAnimeEnd moves to destRoom.
 */
#include "game/stages/plover/plover_02_02_03_04_manager.h"

#include "game/items/item_manager.h"
#include "game/rooms/room_manager.h"
#include "game/rooms/tap_sound.h"

namespace game {

std::string Plover_02_02_03_04_Manager::Validate() const {
  if (!useParam1.UseButton) return "useParam1.UseButton is required";
  if (!useParam2.UseButton) return "useParam2.UseButton is required";
  // SetPanel saves no flag, so a panel judged by one would not become filled here.
  if (useParam1.UsedFlag != LogicFlags::None || useParam2.UsedFlag != LogicFlags::None)
    return "the panels count as done by their items' state: UsedFlag must be None";
  return BaseRoomManager::Validate();
}

void Plover_02_02_03_04_Manager::OnActivate() {
  BaseRoomManager::OnActivate();
  AddClickHandler(useParam1.UseButton.Get(), &Plover_02_02_03_04_Manager::UseItem1);
  AddClickHandler(useParam2.UseButton.Get(), &Plover_02_02_03_04_Manager::UseItem2);
}

void Plover_02_02_03_04_Manager::OnDeactivate() {
  RemoveClickHandler(useParam1.UseButton.Get(), &Plover_02_02_03_04_Manager::UseItem1);
  RemoveClickHandler(useParam2.UseButton.Get(), &Plover_02_02_03_04_Manager::UseItem2);
}

void Plover_02_02_03_04_Manager::UseItem1(EventButton* eventButton) { SetPanel(useParam1, eventButton); }

void Plover_02_02_03_04_Manager::UseItem2(EventButton* eventButton) { SetPanel(useParam2, eventButton); }

// The options of the parameter (RemoveItem, UsedFlag, ItemGotAfterUsed) are
// not consulted: the tile always leaves the inventory. Whichever panel is
// filled last, the first panel's frames play.
void Plover_02_02_03_04_Manager::SetPanel(const UseParameter& param, EventButton* button) {
  ItemManager& items = ItemManager::Instance();
  // A click with the wrong item selected does nothing, not even the tap sound.
  if (param.ItemType == ItemTypes::None || items.GetSelectedItem() != param.ItemType) return;
  PlayTapSound(button);
  // Must come before the test below, which counts this panel too: with panel 2 filled earlier,
  // removing panel 1's item makes both true and starts the frames.
  items.RemoveItem(param.ItemType);
  if (WasItemUsed(useParam1) && WasItemUsed(useParam2))
    StartSequence(DoAnimation(useParam1.AnimeParamList));
  else
    UpdateScreen();
}

void Plover_02_02_03_04_Manager::OnAnimeEnd() {
  if (Room* room = destRoom.Get()) RoomManager::Instance().MoveRoom(room);
}

void Plover_02_02_03_04_Manager::UpdateScreen() {
  const bool p1 = WasItemUsed(useParam1);
  const bool p2 = WasItemUsed(useParam2);
  // Panel 1 alone gives rightSpirte, panel 2 alone leftSpirte.
  if (p1 && p2)
    SetRoomSprite(afterSpirte);
  else if (p1)
    SetRoomSprite(rightSpirte);
  else if (p2)
    SetRoomSprite(leftSpirte);
  else
    SetRoomSprite(beforeSpirte);
  SetShown(useParam1.UseButton, !p1);
  SetShown(useParam2.UseButton, !p2);
}

ESCAPE_COMPONENT(Plover_02_02_03_04_Manager);

}  // namespace game
