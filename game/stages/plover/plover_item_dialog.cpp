#include "game/stages/plover/plover_item_dialog.h"

#include <utility>

#include "game/core/sound_manager.h"
#include "game/items/item_manager.h"

namespace game {

namespace {
constexpr ItemTypes kTin = Item(1);
constexpr ItemTypes kTinKey = Item(2);
constexpr ItemTypes kOpenTin = Item(7);
constexpr ItemTypes kDish = Item(5);
constexpr ItemTypes kDishUnderside = Item(24);  // never held: only the other side of the dish
}  // namespace

void PloverItemDialog::UpdateScreen() {
  ItemDialog::UpdateScreen();
  if (eng::Node* n = boxButton.Get()) n->SetActive(ItemType == kTin);
  if (eng::Node* n = dishButton.Get()) n->SetActive(ItemType == kDish || ItemType == kDishUnderside);
}

// The key must be selected (a second item tapped once while the tin's
// close-up is open); the close-up's own item does not count.
void PloverItemDialog::OpenBox() {
  ItemManager& items = ItemManager::Instance();
  if (items.GetSelectedItem() != kTinKey) return;
  SoundManager::Play("switch");
  items.RemoveItem(kTin);
  items.RemoveItem(kTinKey);
  items.AddItem(kOpenTin);
  ItemType = kOpenTin;
  StartSequence(animeItem(openBoxAnimeList));
}

// Only the picture turns: the dish stays the dish in the inventory and the
// store, and the next opening of the close-up shows its top again.
void PloverItemDialog::UpDish() {
  SoundManager::Play("item");
  ItemType = ItemType == kDish ? kDishUnderside : kDish;
  UpdateScreen();
}

eng::Sequence PloverItemDialog::animeItem(AnimeParameterList list) { return afterChange(std::move(list)); }

ESCAPE_COMPONENT(PloverItemDialog);

}  // namespace game
