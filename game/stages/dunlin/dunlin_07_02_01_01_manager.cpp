/*
 * Walks the room through talking, giving two items in either order, and leaving. UpdateScreen
 * works out the buttons and balloons from saved state alone, so a return visit shows the same
 * step. Both animations end in OnAnimeEnd, where moveAfterAnime tells whether to redraw or to move
 * to destRoom.
 */
#include "game/stages/dunlin/dunlin_07_02_01_01_manager.h"

#include "game/core/data_manager.h"
#include "game/items/item_manager.h"
#include "game/rooms/room_manager.h"
#include "game/rooms/tap_sound.h"
#include "game/stages/dunlin/dunlin_ids.h"

namespace game {

using namespace dunlin;

void Dunlin_07_02_01_01_Manager::OnActivate() {
  // Cleared on entry so that a true left by an earlier visit cannot turn the end of another
  // animation into a move.
  moveAfterAnime = false;
  BaseRoomManager::OnActivate();
  AddClickHandler(useButton.Get(), &Dunlin_07_02_01_01_Manager::UseItem);
  AddClickHandler(talkButton.Get(), &Dunlin_07_02_01_01_Manager::Talk);
}

void Dunlin_07_02_01_01_Manager::OnDeactivate() {
  RemoveClickHandler(useButton.Get(), &Dunlin_07_02_01_01_Manager::UseItem);
  RemoveClickHandler(talkButton.Get(), &Dunlin_07_02_01_01_Manager::Talk);
}

void Dunlin_07_02_01_01_Manager::Talk(EventButton* eventButton) {
  PlayTapSound(eventButton);
  if (talkFlag != LogicFlags::None) DataManager::Instance().SaveFlagStatus(talkFlag, LogicStatus::Clear);
  moveAfterAnime = false;
  StartSequence(DoAnimation(animeTalk));
}

// The bridge's flag is saved before the second thing leaves the inventory:
// a stop in between keeps the thing, never loses the bridge.
void Dunlin_07_02_01_01_Manager::UseItem(EventButton* eventButton) {
  ItemManager& items = ItemManager::Instance();
  const ItemTypes selected = items.GetSelectedItem();
  if (selected != kGoggles && selected != kSnorkel) return;
  PlayTapSound(eventButton);
  DataManager& data = DataManager::Instance();
  const ItemTypes other = selected == kGoggles ? kSnorkel : kGoggles;
  // With the goggles given first, the snorkel is still unused, so the goggles go and the screen is
  // redrawn; giving the snorkel later finds the goggles used and falls through to the ending.
  if (!data.UsedItem(other)) {
    items.RemoveItem(selected);
    UpdateScreen();
    return;
  }
  data.SaveFlagStatus(kBridgeBuilt, LogicStatus::Clear);
  items.RemoveItem(selected);
  moveAfterAnime = true;
  StartSequence(DoAnimation(animeGetShell));
}

void Dunlin_07_02_01_01_Manager::OnAnimeStart() {
  // Only the balloons are hidden while an animation plays; UpdateScreen brings back those still
  // needed.
  SetShown(balloonGoggle, false);
  SetShown(balloonSnorkel, false);
}

void Dunlin_07_02_01_01_Manager::OnAnimeEnd() {
  if (moveAfterAnime)
    RoomManager::Instance().MoveRoom(destRoom.Get());
  else
    UpdateScreen();
}

void Dunlin_07_02_01_01_Manager::UpdateScreen() {
  const DataManager& data = DataManager::Instance();
  SetRoomSprite(defaultSprite);
  // With talkFlag left at None this stays false: the talk button remains, and the balloons and use
  // button stay hidden.
  const bool talked = talkFlag != LogicFlags::None && data.IsClearFlag(talkFlag);
  const bool goggles = data.UsedItem(kGoggles);
  const bool snorkel = data.UsedItem(kSnorkel);
  SetShown(talkButton, !talked);
  SetShown(balloonGoggle, talked && !goggles);
  SetShown(balloonSnorkel, talked && !snorkel);
  SetShown(useButton, talked && !(goggles && snorkel));
}

ESCAPE_COMPONENT(Dunlin_07_02_01_01_Manager);

}  // namespace game
