/*
 * Draws a room whose parts follow items used or taken, and hands out one item itself through
 * GetItem. The nail and the puzzle picture are only read from the saved records here, so each
 * redraw catches up with what was done elsewhere.
 */
#include "game/stages/sparrow/sparrow_03_back_manager.h"

#include "game/core/data_manager.h"

namespace game {

namespace {
constexpr ItemTypes kPincers = Item(17);
constexpr ItemTypes kLeftPiece = Item(8);
constexpr ItemTypes kRightPiece = Item(9);
}  // namespace

void Sparrow_03_Back_Manager::OnActivate() {
  BaseRoomManager::OnActivate();
  AddClickHandler(getFlagsParam.GetButton.Get(), &Sparrow_03_Back_Manager::GetItem);
}

void Sparrow_03_Back_Manager::OnDeactivate() {
  RemoveClickHandler(getFlagsParam.GetButton.Get(), &Sparrow_03_Back_Manager::GetItem);
}

void Sparrow_03_Back_Manager::GetItem(EventButton* eventButton) { ClickGetButton(getFlagsParam, eventButton); }

void Sparrow_03_Back_Manager::UpdateScreen() {
  const DataManager& data = DataManager::Instance();
  const bool got = data.GotItem(getFlagsParam.ItemType);
  const bool nailOut = data.UsedItem(kPincers);
  const bool left = data.UsedItem(kLeftPiece);
  const bool right = data.UsedItem(kRightPiece);
  SetRoomSprite(defaultSprite);
  SetShown(getFlagsParam.GetButton, !got);
  SetShown(imageFlags, !got);
  SetShown(imageNail, !nailOut);
  // The overlay goes only when both pieces are in; with one fitted it stays and shows that piece's
  // picture.
  SetShown(imagePuzzle, !(left && right));
  // Left wins if both are used, which does no harm as the overlay is hidden then.
  if (eng::Image* puzzle = imagePuzzle.Get())
    puzzle->sprite = left ? puzzle1Sprite : right ? puzzle2Sprite : puzzle0Sprite;
}

ESCAPE_COMPONENT(Sparrow_03_Back_Manager);

}  // namespace game
