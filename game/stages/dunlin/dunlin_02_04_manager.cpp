/*
 * Runs an exchange in two stages: talking saves kGooseTalked, after which the item button replaces
 * the talk button and takes the two tokens one tap at a time. UpdateScreen derives buttons and
 * balloons from the saved data, while moveAfterAnime tells OnAnimeEnd whether to redraw or change
 * room.
 */
#include "game/stages/dunlin/dunlin_02_04_manager.h"

#include "game/core/data_manager.h"
#include "game/items/item_manager.h"
#include "game/rooms/room_manager.h"
#include "game/rooms/tap_sound.h"
#include "game/stages/dunlin/dunlin_ids.h"

namespace game {

using namespace dunlin;

void Dunlin_02_04_Manager::OnActivate() {
  // Reset on each showing, or a value left from an earlier flight would make the talk animation
  // end in a room change.
  moveAfterAnime = false;
  BaseRoomManager::OnActivate();
  AddClickHandler(talkButton.Get(), &Dunlin_02_04_Manager::Talk);
  AddClickHandler(itemButton.Get(), &Dunlin_02_04_Manager::GiveCoins);
}

void Dunlin_02_04_Manager::OnDeactivate() {
  RemoveClickHandler(talkButton.Get(), &Dunlin_02_04_Manager::Talk);
  RemoveClickHandler(itemButton.Get(), &Dunlin_02_04_Manager::GiveCoins);
}

void Dunlin_02_04_Manager::Talk(EventButton* eventButton) {
  PlayTapSound(eventButton);
  DataManager::Instance().SaveFlagStatus(kGooseTalked, LogicStatus::Clear);
  StartSequence(DoAnimation(animeReject));
}

void Dunlin_02_04_Manager::GiveCoins(EventButton* eventButton) {
  ItemManager& items = ItemManager::Instance();
  const ItemTypes selected = items.GetSelectedItem();
  if (selected != kFishToken && selected != kGooseToken) return;
  PlayTapSound(eventButton);
  items.RemoveItem(selected);
  const DataManager& data = DataManager::Instance();
  // Checked after RemoveItem so the token just given counts: with the fish token already used,
  // giving the goose token starts the flight.
  if (data.UsedItem(kFishToken) && data.UsedItem(kGooseToken)) {
    moveAfterAnime = true;
    StartSequence(DoAnimation(animeFly));
  } else {
    UpdateScreen();
  }
}

void Dunlin_02_04_Manager::OnAnimeStart() {
  SetShown(balloonCoin1, false);
  SetShown(balloonCoin2, false);
}

void Dunlin_02_04_Manager::OnAnimeEnd() {
  if (moveAfterAnime)
    RoomManager::Instance().MoveRoom(destinationRoom.Get());
  else
    UpdateScreen();
}

void Dunlin_02_04_Manager::UpdateScreen() {
  const DataManager& data = DataManager::Instance();
  SetRoomSprite(defaultSprite);
  const bool talked = data.IsClearFlag(kGooseTalked);
  SetShown(talkButton, !talked);
  SetShown(itemButton, talked);
  SetShown(balloonCoin1, talked && !data.UsedItem(kFishToken));
  SetShown(balloonCoin2, talked && !data.UsedItem(kGooseToken));
}

ESCAPE_COMPONENT(Dunlin_02_04_Manager);

}  // namespace game
