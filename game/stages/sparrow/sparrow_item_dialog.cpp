#include "game/stages/sparrow/sparrow_item_dialog.h"

#include <utility>

#include "game/core/sound_manager.h"
#include "game/items/item_manager.h"

namespace game {

namespace {
constexpr ItemTypes kBottle = Item(22);
constexpr ItemTypes kOpener = Item(23);
constexpr ItemTypes kOpenBottle = Item(25);
}  // namespace

void SparrowItemDialog::UpdateScreen() {
  ItemDialog::UpdateScreen();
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

eng::Sequence SparrowItemDialog::animeItem(AnimeParameterList list) { return afterChange(std::move(list)); }

ESCAPE_COMPONENT(SparrowItemDialog);

}  // namespace game
