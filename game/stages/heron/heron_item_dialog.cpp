#include "game/stages/heron/heron_item_dialog.h"

#include "game/core/sound_manager.h"
#include "game/items/item_manager.h"

namespace game {

namespace {
constexpr ItemTypes kEraser = Item(10);
constexpr ItemTypes kFoldedPaper = Item(11);
constexpr ItemTypes kOpenPaper = Item(12);
constexpr ItemTypes kDrawing = Item(13);
constexpr ItemTypes kSickle = Item(15);
constexpr ItemTypes kBoundLadder = Item(16);
constexpr ItemTypes kLadder = Item(17);
constexpr ItemTypes kMatchbox = Item(20);
constexpr ItemTypes kLitMatch = Item(21);
constexpr ItemTypes kLadderKnot = Item(27);  // a detail view only, never held
}  // namespace

void HeronItemDialog::UpdateScreen() {
  ItemDialog::UpdateScreen();
  if (eng::Node* n = paperButton.Get()) n->SetActive(ItemType == kFoldedPaper);
  if (eng::Node* n = openPaperButton.Get()) n->SetActive(ItemType == kOpenPaper);
  if (eng::Node* n = zoomLadderButton.Get()) n->SetActive(ItemType == kBoundLadder);
  if (eng::Node* n = cutLadderButton.Get()) n->SetActive(ItemType == kLadderKnot);
  if (eng::Node* n = matchButton.Get()) n->SetActive(ItemType == kMatchbox);
}

// What a tap consumes leaves first, so the new item takes the earliest slot
// freed; the tap's changes are one write (the engine batches every tap), and
// the frames of a swap are the close-up's own sequence
// (ItemDialog::ChangeShownItem).
void HeronItemDialog::OpenPaper() {
  SoundManager::Play("item");
  ItemManager::Instance().ChangeItem(kFoldedPaper, kOpenPaper);
  ItemType = kOpenPaper;
  UpdateScreen();
}

void HeronItemDialog::ErasePaper() {
  ItemManager& items = ItemManager::Instance();
  if (items.GetSelectedItem() != kEraser) return;
  SoundManager::Play("item");
  items.RemoveItem(kEraser);
  items.ChangeItem(kOpenPaper, kDrawing);
  ItemType = kDrawing;
  UpdateScreen();
}

void HeronItemDialog::ZoomLadder() {
  SoundManager::Play("item");
  ItemType = kLadderKnot;
  UpdateScreen();
}

void HeronItemDialog::CutLadder() {
  ItemManager& items = ItemManager::Instance();
  if (items.GetSelectedItem() != kSickle) {
    SoundManager::Play("item");
    ItemType = kBoundLadder;
    UpdateScreen();
    return;
  }
  SoundManager::Play("sickle");
  items.RemoveItem(kSickle);
  ChangeShownItem(kBoundLadder, kLadder, ladderAnimeList);
}

// Silent here: the strike's sound is on the animation's first frame.
void HeronItemDialog::FireMatch() { ChangeShownItem(kMatchbox, kLitMatch, fireAnimeList); }

ESCAPE_COMPONENT(HeronItemDialog);

}  // namespace game
