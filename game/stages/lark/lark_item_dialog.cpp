#include "game/stages/lark/lark_item_dialog.h"

#include "game/core/sound_manager.h"
#include "game/items/item_manager.h"
#include "game/ui/game_manager.h"

namespace game {

namespace {
constexpr ItemTypes kLadder = Item(2);
constexpr ItemTypes kMatches = Item(21);
constexpr ItemTypes kLitMatch = Item(22);
constexpr ItemTypes kFoldedLadder = Item(24);
}  // namespace

void LarkItemDialog::UpdateScreen() {
  ItemDialog::UpdateScreen();
  const int index = ToInt(ItemType);
  if (eng::Image* img = itemImage.Get(); img && index >= 0 && index < static_cast<int>(closeUpImages.size()) &&
                                         !closeUpImages[index].Empty())
    img->sprite = closeUpImages[index];
  if (eng::Node* n = openLadderButton.Get()) n->SetActive(ItemType == kFoldedLadder);
  if (eng::Node* n = fireMatchButton.Get()) n->SetActive(ItemType == kMatches);
}

void LarkItemDialog::OpenLadder() {
  if (ItemType != kFoldedLadder) return;
  SoundManager::Play("switch");
  transform(kFoldedLadder, kLadder, openLadderAnimeList);
}

// Silent here: the strike's sound is on the animation's first frame.
void LarkItemDialog::FireMatch() {
  if (ItemType != kMatches) return;
  transform(kMatches, kLitMatch, fireMatchAnimeList);
}

// One write swaps the items (ChangeItem), so closing the app in between
// never leaves the player with neither of them.
void LarkItemDialog::transform(ItemTypes from, ItemTypes to, const AnimeParameterList& animeList) {
  ItemManager::Instance().ChangeItem(from, to);
  ItemType = to;
  StartSequence(closeUpSequence(animeList));
}

eng::Sequence LarkItemDialog::closeUpSequence(AnimeParameterList animeList) {
  GameManager& gm = GameManager::Instance();
  co_await gm.DoAnime(itemImage.Get(), animeList);
  gm.ShowItemDialog(ItemType);
  UpdateScreen();
}

ESCAPE_COMPONENT(LarkItemDialog);

}  // namespace game
