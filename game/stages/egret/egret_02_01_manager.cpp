/*
 * Draws the door from two facts, whether useNailParam's item was used and whether kShedUnlocked is
 * set, and leads on to destRoom. When an animation ends, moveAfterAnime decides what follows: Open
 * sets it, so the room changes; otherwise the screen is redrawn.
 */
#include "game/stages/egret/egret_02_01_manager.h"

#include "game/core/data_manager.h"
#include "game/rooms/room_manager.h"
#include "game/rooms/tap_sound.h"
#include "game/stages/egret/egret_ids.h"

namespace game {

void Egret_02_01_Manager::OnActivate() {
  BaseRoomManager::OnActivate();
  // Open sets this and OnAnimeEnd leaves it set, so without the reset a later visit's first
  // animation would end in destRoom.
  moveAfterAnime = false;
  AddClickHandler(useNailParam.UseButton.Get(), &Egret_02_01_Manager::UseNail);
  AddClickHandler(openButton.Get(), &Egret_02_01_Manager::Open);
}

void Egret_02_01_Manager::OnDeactivate() {
  RemoveClickHandler(useNailParam.UseButton.Get(), &Egret_02_01_Manager::UseNail);
  RemoveClickHandler(openButton.Get(), &Egret_02_01_Manager::Open);
}

void Egret_02_01_Manager::UseNail(EventButton* eventButton) { ClickUseButton(useNailParam, eventButton); }

void Egret_02_01_Manager::Open(EventButton* eventButton) {
  PlayTapSound(eventButton);
  moveAfterAnime = true;
  StartSequence(DoAnimation(animeOpen));
}

void Egret_02_01_Manager::OnAnimeEnd() {
  if (moveAfterAnime) {
    if (Room* room = destRoom.Get()) RoomManager::Instance().MoveRoom(room);
    return;
  }
  UpdateScreen();
}

void Egret_02_01_Manager::UpdateScreen() {
  const bool nailed = !WasItemUsed(useNailParam);
  const bool unlocked = DataManager::Instance().IsClearFlag(egret::kShedUnlocked);
  SetRoomSprite(nailed ? useNailParam.BeforeSprite : useNailParam.AfterSprite);
  SetShown(useNailParam.UseButton, nailed);
  // Shown only between the two steps: boards gone, padlock still closed.
  SetShown(zoomLogicArea, !nailed && !unlocked);
  SetShown(openButton, unlocked);
}

ESCAPE_COMPONENT(Egret_02_01_Manager);

}  // namespace game
