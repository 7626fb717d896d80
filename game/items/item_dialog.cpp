/*
 * Draws the close-up of ItemType and carries it through a change of item. ChangeShownItem swaps
 * the items in the inventory first and then starts afterChange, which animates, reopens the dialog
 * and redraws.
 */
#include "game/items/item_dialog.h"

#include "game/core/sound_manager.h"
#include "game/items/item_manager.h"
#include "game/ui/game_manager.h"

namespace game {

void ItemDialog::OnActivate() { UpdateScreen(); }

void ItemDialog::UpdateScreen() {
  if (ItemType == ItemTypes::None) return;
  eng::Image* img = itemImage.Get();
  if (!img) return;
  const int index = ToInt(ItemType);
  if (index >= 0 && index < static_cast<int>(closeUpImages.size()) && !closeUpImages[index].Empty())
    img->sprite = closeUpImages[index];
  else
    img->sprite = ItemManager::Instance().GetItemImage(ItemType);
}

void ItemDialog::ChangeShownItem(ItemTypes from, ItemTypes to, const AnimeParameterList& animeList) {
  ItemManager::Instance().ChangeItem(from, to);
  // Set before the sequence starts, because afterChange reads ItemType once its wait is over.
  ItemType = to;
  StartSequence(afterChange(animeList));
}

// The list is taken by value so that the coroutine owns its copy across the co_await, after the
// caller's reference may be gone.
eng::Sequence ItemDialog::afterChange(AnimeParameterList animeList) {
  GameManager& gm = GameManager::Instance();
  co_await gm.DoAnime(itemImage.Get(), animeList);
  gm.ShowItemDialog(ItemType);
  UpdateScreen();
}

void ItemDialog::SetItemType(ItemTypes newItemType) {
  ItemType = newItemType;
  UpdateScreen();
}

void ItemDialogCloseButton::OnClicked() {
  SoundManager::Play("cancel");
  GameManager::Instance().HideItemDialog();
}

ESCAPE_COMPONENT(ItemDialog);
ESCAPE_COMPONENT(ItemDialogCloseButton);

}  // namespace game
