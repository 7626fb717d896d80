#include "game/stages/dunlin/dunlin_03_manager.h"

#include "game/core/data_manager.h"
#include "game/items/item_manager.h"
#include "game/rooms/room_manager.h"
#include "game/rooms/show_in_turn.h"
#include "game/rooms/tap_sound.h"
#include "game/stages/dunlin/dunlin_ids.h"

namespace game {

using namespace dunlin;

void Dunlin_03_Manager::OnActivate() {
  moveAfterAnime = false;
  BaseRoomManager::OnActivate();
  AddClickHandler(talkButton.Get(), &Dunlin_03_Manager::Talk);
}

void Dunlin_03_Manager::OnDeactivate() {
  RemoveClickHandler(talkButton.Get(), &Dunlin_03_Manager::Talk);
  StopSequence(soul_);
}

void Dunlin_03_Manager::Talk(EventButton* eventButton) {
  PlayTapSound(eventButton);
  ItemManager& items = ItemManager::Instance();
  if (items.GetSelectedItem() == kWaterBottle) {
    moveAfterAnime = true;
    items.RemoveItem(kWaterBottle);
    StartSequence(DoAnimation(animeWater));
    return;
  }
  StartSequence(DoAnimation(animeTalk));
  // Alongside the talk, not after it; a new talk starts a new round.
  StopSequence(soul_);
  soul_ = StartSequence(animeSoul());
}

// The bubbles show themselves one by one; each hides itself when its rise
// ends, and all of them with the room.
eng::Sequence Dunlin_03_Manager::animeSoul() {
  co_await ShowInTurn(souls, {SOUL_FIRST_WAIT, SOUL_INTERVAL, 0, false});
}

void Dunlin_03_Manager::OnAnimeEnd() {
  if (moveAfterAnime)
    RoomManager::Instance().MoveRoom(destRoom.Get());
  else
    UpdateScreen();
}

void Dunlin_03_Manager::UpdateScreen() {
  const DataManager& data = DataManager::Instance();
  const bool watered = data.UsedItem(kWaterBottle);
  if (data.UsedItem(kGlowLantern))
    SetRoomSprite(afterSprite);
  else if (watered)
    SetRoomSprite(beforeSprite);
  else
    SetRoomSprite(startSprite);
  SetShown(talkButton, !watered);
  SetShown(afterInputUI, watered);
}

ESCAPE_COMPONENT(Dunlin_03_Manager);

}  // namespace game
