/*
 * Lets a close-up turn its item into another. A tapped ItemTransformButton climbs its parent nodes
 * to the nearest TransformItemDialog, whose Transform starts the change, and UpdateScreen shows
 * just the buttons and nodes that fit ItemType.
 */
#include "game/items/transform_item_dialog.h"

#include "engine/node.h"
#include "game/core/data_manager.h"
#include "game/core/sound_manager.h"
#include "game/items/item_manager.h"
#include "game/ui/game_manager.h"

namespace game {

bool ItemTransformButton::ShownFor(ItemTypes item) const {
  if (item == ItemTypes::None || item != fromItem) return false;
  return requiredFlag == LogicFlags::None || DataManager::Instance().IsClearFlag(requiredFlag);
}

void ItemTransformButton::OnClicked() {
  for (eng::Node* n = NodePtr(); n; n = n->Parent()) {
    if (auto* dialog = n->GetComponent<TransformItemDialog>()) {
      dialog->Transform(*this);
      return;
    }
  }
}

void TransformItemDialog::OnActivate() {
  ItemDialog::OnActivate();
  // Paired with the removal in OnDeactivate, so reopening the close-up does not stack up redraws.
  for (auto& h : usedButtons)
    if (ItemUsedButton* b = h.Get()) b->Clicked.Add(this, &TransformItemDialog::onUsed);
}

void TransformItemDialog::OnDeactivate() {
  for (auto& h : usedButtons)
    if (ItemUsedButton* b = h.Get()) b->Clicked.Remove(this, &TransformItemDialog::onUsed);
}

void TransformItemDialog::UpdateScreen() {
  // The base returns early for None, but the loops below still run and hide every button and node.
  ItemDialog::UpdateScreen();
  for (auto& h : transformButtons)
    if (ItemTransformButton* b = h.Get()) b->GetNode().SetActive(b->ShownFor(ItemType));
  for (auto& n : itemNodes)
    if (eng::Node* node = n.Node.Get()) node->SetActive(ItemType != ItemTypes::None && ItemType == n.Item);
}

void TransformItemDialog::Transform(ItemTransformButton& button) {
  // ItemType becomes toItem before the animation starts, so a second tap on an A to B button finds
  // B and stops here.
  if (!button.ShownFor(ItemType) || button.toItem == ItemTypes::None) return;
  SoundManager::Play(button.clickSound);
  ChangeShownItem(button.fromItem, button.toItem, button.animeParamList);
}

ESCAPE_COMPONENT(ItemTransformButton);
ESCAPE_COMPONENT(TransformItemDialog);

}  // namespace game
