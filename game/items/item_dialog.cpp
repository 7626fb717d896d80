#include "game/items/item_dialog.h"

#include "game/core/sound_manager.h"
#include "game/items/item_manager.h"
#include "game/ui/game_manager.h"

namespace game {

void ItemDialog::OnActivate() { UpdateScreen(); }

void ItemDialog::UpdateScreen() {
  if (ItemType == ItemTypes::None) return;
  if (eng::Image* img = itemImage.Get()) img->sprite = ItemManager::Instance().GetItemImage(ItemType);
}

void ItemDialog::SetItemType(ItemTypes newItemType) {
  ItemType = newItemType;
  UpdateScreen();
}

eng::Sequence ItemDialog::AnimateThenReshow(AnimeParameterList animeList) {
  GameManager& gm = GameManager::Instance();
  co_await gm.DoAnime(itemImage.Get(), animeList);
  gm.ShowItemDialog(ItemType);
  UpdateScreen();
}

void ItemDialogCloseButton::OnClicked() {
  SoundManager::Play("cancel");
  GameManager::Instance().HideItemDialog();
}

ESCAPE_COMPONENT(ItemDialog);
ESCAPE_COMPONENT(ItemDialogCloseButton);

}  // namespace game
