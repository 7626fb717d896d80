#include "game/stages/sparrow/sparrow_item_dialog.h"

#include "game/core/sound_manager.h"
#include "game/items/item_manager.h"
#include "game/ui/game_manager.h"

namespace game {

namespace {
constexpr ItemTypes kBottle = Item(22);
constexpr ItemTypes kOpener = Item(23);
constexpr ItemTypes kOpenBottle = Item(25);
}  // namespace

void SparrowItemDialog::UpdateScreen() {
  ItemDialog::UpdateScreen();
  const int index = ToInt(ItemType);
  eng::Image* picture = itemImage.Get();
  if (picture && index >= 0 && index < static_cast<int>(closeUpImages.size()) && !closeUpImages[index].Empty())
    picture->sprite = closeUpImages[index];
  if (eng::Node* n = bottleButton.Get()) n->SetActive(ItemType == kBottle);
}

// The opener must be selected (a second item tapped once while the bottle's
// close-up is open); the close-up's own item does not count.
void SparrowItemDialog::OpenBottle() {
  ItemManager& items = ItemManager::Instance();
  if (items.GetSelectedItem() != kOpener) return;
  SoundManager::Play("opener");
  items.RemoveItem(kBottle);
  items.RemoveItem(kOpener);
  items.AddItem(kOpenBottle);
  ItemType = kOpenBottle;
  StartSequence(animeItem(openBottleAnimeList));
}

eng::Sequence SparrowItemDialog::animeItem(AnimeParameterList list) {
  GameManager& gm = GameManager::Instance();
  co_await gm.DoAnime(itemImage.Get(), list);
  gm.ShowItemDialog(ItemType);
  UpdateScreen();
}

ESCAPE_COMPONENT(SparrowItemDialog);

}  // namespace game
