/*
 * Runs one inventory slot: a tap plays the slot's sound and goes to ItemManager, which picks the
 * new status and calls back into SetStatus. The slot only mirrors the inventory and saves nothing
 * itself, so code that changes the saved item must call SetItem as well.
 */
#include "game/items/item_button.h"

#include "engine/node.h"
#include "game/core/sound_manager.h"
#include "game/items/item_manager.h"

namespace game {

void ItemButton::OnCreate() {
  buttonImage.Reset(GetNode().GetComponent<eng::Image>());
  button.Reset(GetNode().GetComponent<eng::Button>());
}

eng::Image* ItemButton::frame() {
  if (!buttonImage) buttonImage.Reset(GetNode().GetComponent<eng::Image>());
  return buttonImage.Get();
}

eng::Button* ItemButton::buttonElement() {
  if (!button) button.Reset(GetNode().GetComponent<eng::Button>());
  return button.Get();
}

void ItemButton::OnClicked() {
  SoundManager::Play(clickSound);
  ItemManager::Instance().SelectItem(this);
}

// Also drops the status: a Selected or Zoomed slot returns to the normal frame when its item is
// set, even to the same item.
void ItemButton::SetItem(ItemTypes pType) {
  type = pType;
  const bool held = pType != ItemTypes::None;
  if (eng::Image* img = itemImage.Get()) {
    img->sprite = held ? ItemManager::Instance().GetItemImage(pType) : eng::Sprite{};
    img->enabled = held;
  }
  if (eng::Button* b = buttonElement()) b->interactable = held;
  SetStatus(ButtonStatus::None);
}

void ItemButton::SetStatus(ButtonStatus pStatus) {
  status = pStatus;
  // The status is stored before this check, so GetStatus stays right for a slot without a frame
  // image.
  eng::Image* img = frame();
  if (!img) return;
  switch (pStatus) {
    case ButtonStatus::None: img->sprite = normalSprite; break;
    case ButtonStatus::Selected: img->sprite = selectedSprite; break;
    case ButtonStatus::Zoomed: img->sprite = zoomedSprite.Empty() ? selectedSprite : zoomedSprite; break;
  }
}

ESCAPE_COMPONENT(ItemButton);

}  // namespace game

namespace eng {
const std::vector<std::pair<std::string, int>>& EnumTraits<game::ItemButton::ButtonStatus>::Members() {
  static const std::vector<std::pair<std::string, int>> m = {{"None", 0}, {"Selected", 1}, {"Zoomed", 2}};
  return m;
}
}  // namespace eng
