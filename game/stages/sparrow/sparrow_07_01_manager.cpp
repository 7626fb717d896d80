/*
 * Three use buttons each take their own item, and placing the last one starts an opening animation
 * that ends in another room. The three handlers differ only in the parameter they pass to UseItem,
 * which either redraws the screen or starts the sequence; OnAnimeEnd then makes the move. What is
 * already placed is asked of WasItemUsed each time, so this class keeps no progress itself.
 */
#include "game/stages/sparrow/sparrow_07_01_manager.h"

#include "game/core/sound_manager.h"
#include "game/rooms/room_manager.h"
#include "game/rooms/tap_sound.h"

namespace game {

void Sparrow_07_01_Manager::OnActivate() {
  BaseRoomManager::OnActivate();
  AddClickHandler(useParam1.UseButton.Get(), &Sparrow_07_01_Manager::UseItem1);
  AddClickHandler(useParam2.UseButton.Get(), &Sparrow_07_01_Manager::UseItem2);
  AddClickHandler(useParam3.UseButton.Get(), &Sparrow_07_01_Manager::UseItem3);
}

void Sparrow_07_01_Manager::OnDeactivate() {
  // Removal names the same button and method as the matching line in OnActivate, so the two lists
  // must change together.
  RemoveClickHandler(useParam1.UseButton.Get(), &Sparrow_07_01_Manager::UseItem1);
  RemoveClickHandler(useParam2.UseButton.Get(), &Sparrow_07_01_Manager::UseItem2);
  RemoveClickHandler(useParam3.UseButton.Get(), &Sparrow_07_01_Manager::UseItem3);
}

void Sparrow_07_01_Manager::UseItem1(EventButton* eventButton) { UseItem(useParam1, eventButton); }
void Sparrow_07_01_Manager::UseItem2(EventButton* eventButton) { UseItem(useParam2, eventButton); }
void Sparrow_07_01_Manager::UseItem3(EventButton* eventButton) { UseItem(useParam3, eventButton); }

bool Sparrow_07_01_Manager::IsPutAll() {
  return WasItemUsed(useParam1) && WasItemUsed(useParam2) && WasItemUsed(useParam3);
}

// The third doll plays "correct" instead of its niche's own sound.
void Sparrow_07_01_Manager::UseItem(const UseParameter& param, EventButton* eventButton) {
  if (!UsedItem(param)) return;
  if (IsPutAll()) {
    // This branch skips UpdateScreen, so the dolls are hidden here; otherwise those already placed
    // would stay shown during the opening frames.
    SetShown(doll1Sprite, false);
    SetShown(doll2Sprite, false);
    SetShown(doll3Sprite, false);
    SoundManager::Play("correct");
    StartSequence(DoAnimation(animeOpen));
  } else {
    PlayTapSound(eventButton);
    UpdateScreen();
  }
}

void Sparrow_07_01_Manager::OnAnimeEnd() {
  if (Room* room = destRoom.Get()) RoomManager::Instance().MoveRoom(room);
}

void Sparrow_07_01_Manager::UpdateScreen() {
  SetRoomSprite(defaultSprite);
  const bool used1 = WasItemUsed(useParam1);
  const bool used2 = WasItemUsed(useParam2);
  const bool used3 = WasItemUsed(useParam3);
  SetShown(useParam1.UseButton, !used1);
  SetShown(useParam2.UseButton, !used2);
  SetShown(useParam3.UseButton, !used3);
  SetShown(doll1Sprite, used1);
  SetShown(doll2Sprite, used2);
  SetShown(doll3Sprite, used3);
}

ESCAPE_COMPONENT(Sparrow_07_01_Manager);

}  // namespace game
