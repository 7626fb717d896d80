#include "game/stages/egret/egret_item_dialog.h"

#include "game/core/save_store_manager.h"
#include "game/core/sound_manager.h"
#include "game/items/item_manager.h"
#include "game/stages/egret/egret_ids.h"

namespace game {

using namespace egret;

void EgretItemDialog::UpdateScreen() {
  ItemDialog::UpdateScreen();
  SetShown(zoomBoxButton, ItemType == kSeedTin);
  SetShown(openBoxButton, ItemType == kSeedTinClose);
  SetShown(openLadderButton, ItemType == kFoldedLadder);
}

void EgretItemDialog::SetShown(const eng::Handle<eng::Node>& node, bool shown) {
  if (eng::Node* n = node.Get(); n && n->ActiveSelf() != shown) n->SetActive(shown);
}

// Each button acts only in the close-up that shows it, however it was reached.
void EgretItemDialog::ZoomBox() {
  if (ItemType != kSeedTin) return;
  SoundManager::Play("item");
  ItemType = kSeedTinClose;
  UpdateScreen();
}

// The key must be selected (a second slot tapped once while the closer view
// is open); anything else closes the view again and changes nothing.
void EgretItemDialog::OpenBox() {
  if (ItemType != kSeedTinClose) return;
  ItemManager& items = ItemManager::Instance();
  if (items.GetSelectedItem() != kTinKey) {
    SoundManager::Play("item");
    ItemType = kSeedTin;
    UpdateScreen();
    return;
  }
  SoundManager::Play("switch");
  {
    SaveStoreManager::Batch batch;  // the tin, its key and the seeds in one write
    items.RemoveItem(kSeedTin);
    items.RemoveItem(kTinKey);
    items.AddItem(kSunflowerSeeds);
  }
  ItemType = kSunflowerSeeds;
  StartSequence(afterChange(openBoxAnimeList));
}

void EgretItemDialog::OpenLadder() {
  if (ItemType != kFoldedLadder) return;
  SoundManager::Play("switch");
  ItemManager::Instance().ChangeItem(kFoldedLadder, kLadder);
  ItemType = kLadder;
  UpdateScreen();
}

ESCAPE_COMPONENT(EgretItemDialog);

}  // namespace game
