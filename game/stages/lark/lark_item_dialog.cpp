/*
 * Gives the close-up two actions that turn the shown item into another. UpdateScreen offers each
 * button for its own item only, and ChangeShownItem makes the swap.
 */
#include "game/stages/lark/lark_item_dialog.h"

#include "game/core/sound_manager.h"

namespace game {

namespace {
constexpr ItemTypes kLadder = Item(2);
constexpr ItemTypes kMatches = Item(21);
constexpr ItemTypes kLitMatch = Item(22);
constexpr ItemTypes kFoldedLadder = Item(24);
}  // namespace

void LarkItemDialog::UpdateScreen() {
  ItemDialog::UpdateScreen();
  // Set on or off at each redraw, since the shown item can change.
  if (eng::Node* n = openLadderButton.Get()) n->SetActive(ItemType == kFoldedLadder);
  if (eng::Node* n = fireMatchButton.Get()) n->SetActive(ItemType == kMatches);
}

void LarkItemDialog::OpenLadder() {
  // With another item shown nothing happens, not even the sound.
  if (ItemType != kFoldedLadder) return;
  SoundManager::Play("switch");
  ChangeShownItem(kFoldedLadder, kLadder, openLadderAnimeList);
}

// Silent here: the strike's sound is on the animation's first frame.
void LarkItemDialog::FireMatch() {
  if (ItemType != kMatches) return;
  ChangeShownItem(kMatches, kLitMatch, fireMatchAnimeList);
}

ESCAPE_COMPONENT(LarkItemDialog);

}  // namespace game
