/*
 * Takes two items in either order through one hot spot and keeps no count of its own: bothOn()
 * reads the saved item use afresh each time. UseItem picks the animation from it, and OnAnimeEnd
 * then leaves the room or redraws it.
 */
#include "game/stages/finch/finch_03_01_01_manager.h"

#include "game/core/data_manager.h"
#include "game/items/item_manager.h"
#include "game/rooms/room_manager.h"
#include "game/rooms/tap_sound.h"
#include "game/stages/finch/finch_ids.h"

namespace game {

using namespace finch;

bool Finch_03_01_01_Manager::bothOn() {
  const DataManager& data = DataManager::Instance();
  return data.UsedItem(kBrassHorse) && data.UsedItem(kLilacHorse);
}

// Either horse, in either order; anything else is ignored silently.
void Finch_03_01_01_Manager::UseItem(EventButton* eventButton) {
  ItemManager& items = ItemManager::Instance();
  const ItemTypes selected = items.GetSelectedItem();
  if (selected != kBrassHorse && selected != kLilacHorse) return;
  PlayTapSound(eventButton);
  // Must come before bothOn(), which has to see this use too: with brass already on, using lilac
  // then picks animeLast.
  items.RemoveItem(selected);
  StartSequence(DoAnimation(bothOn() ? animeLast : useParam.AnimeParamList));
}

void Finch_03_01_01_Manager::OnAnimeEnd() {
  Room* room = destinationRoom.Get();
  // With no destination room set, the finished carousel is redrawn in place.
  if (bothOn() && room)
    RoomManager::Instance().MoveRoom(room);
  else
    UpdateScreen();
}

void Finch_03_01_01_Manager::UpdateScreen() {
  const bool done = bothOn();
  SetRoomSprite(done ? useParam.AfterSprite : useParam.BeforeSprite);
  SetShown(useParam.UseButton, !done);
}

ESCAPE_COMPONENT(Finch_03_01_01_Manager);

}  // namespace game
