#include "game/stages/dunlin/dunlin_item_dialog.h"

#include "game/stages/dunlin/dunlin_ids.h"

namespace game {

void DunlinItemDialog::UpdateScreen() {
  ItemDialog::UpdateScreen();
  if (eng::Node* n = matchButton.Get()) n->SetActive(ItemType == dunlin::kMatchbox);
}

// Silent here: the strike's sound is on the frames. Only the matchbox's
// close-up lights a match, however the button was reached.
void DunlinItemDialog::FireMatch() {
  if (ItemType != dunlin::kMatchbox) return;
  ChangeShownItem(dunlin::kMatchbox, dunlin::kLitMatch, fireAnimeList);
}

ESCAPE_COMPONENT(DunlinItemDialog);

}  // namespace game
