#include "game/stages/finch/finch_item_dialog.h"

#include "game/core/sound_manager.h"
#include "game/stages/finch/finch_ids.h"

namespace game {

using namespace finch;

void FinchItemDialog::UpdateScreen() {
  ItemDialog::UpdateScreen();
  if (eng::Node* n = openCapsuleButton.Get()) n->SetActive(ItemType == kCapsule);
  if (eng::Node* n = fireMatchButton.Get()) n->SetActive(ItemType == kLantern);
  if (eng::Node* n = openLadderButton.Get()) n->SetActive(ItemType == kFoldedLadder);
  if (eng::Node* n = bootZoomButton.Get()) n->SetActive(ItemType == kBoot || ItemType == kBootSole);
}

// Each change acts only in the close-up of its own item, however the button
// was reached.
void FinchItemDialog::OpenCapsule() {
  if (ItemType != kCapsule) return;
  SoundManager::Play("opener");
  ChangeShownItem(kCapsule, kCapsuleKey, openCapsuleAnimeList);
}

// Silent here: the strike's sound is on the frames.
void FinchItemDialog::FireMatch() {
  if (ItemType != kLantern) return;
  ChangeShownItem(kLantern, kLitLantern, fireMatchAnimeList);
}

void FinchItemDialog::OpenLadder() {
  if (ItemType != kFoldedLadder) return;
  SoundManager::Play("switch");
  ChangeShownItem(kFoldedLadder, kLadder, openLadderAnimeList);
}

void FinchItemDialog::ZoomBoot() {
  if (ItemType != kBoot && ItemType != kBootSole) return;
  SoundManager::Play("item");
  ItemType = ItemType == kBoot ? kBootSole : kBoot;
  UpdateScreen();
}

ESCAPE_COMPONENT(FinchItemDialog);

}  // namespace game
