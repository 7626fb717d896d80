// One inventory slot: shows the held item and a frame that marks it as
// selected or zoomed.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/reflect.h"
#include "engine/ui.h"
#include "game/core/enums.h"

namespace game {

class ItemButton : public eng::Component {
 public:
  enum class ButtonStatus : int { None = 0, Selected = 1, Zoomed = 2 };

  eng::Handle<eng::Image> itemImage;
  eng::Sprite selectedSprite;
  eng::Sprite normalSprite;
  // Frame of the slot whose close-up is open; the selected frame when empty.
  eng::Sprite zoomedSprite;
  std::string clickSound = "item";

  void OnCreate() override;
  void OnClicked();
  void SetItem(ItemTypes pType);
  void SetStatus(ButtonStatus pStatus);
  ButtonStatus GetStatus() const { return status; }
  ItemTypes GetItemType() const { return type; }

  template <class D>
  static void describe(D& d) {
    d.template base<eng::Component>();
    d.field("itemImage", &ItemButton::itemImage);
    d.field("selectedSprite", &ItemButton::selectedSprite);
    d.field("normalSprite", &ItemButton::normalSprite);
    d.field("zoomedSprite", &ItemButton::zoomedSprite);
    d.field("clickSound", &ItemButton::clickSound);
    d.click("OnClicked", &ItemButton::OnClicked);
  }

 private:
  // Taken from the slot's own node (at creation, or on first need when the
  // slot is used before its node was ever shown).
  eng::Image* frame();
  eng::Button* buttonElement();

  eng::Handle<eng::Image> buttonImage;
  eng::Handle<eng::Button> button;
  ItemTypes type = ItemTypes::None;
  ButtonStatus status = ButtonStatus::None;
};

}  // namespace game

namespace eng {
template <>
struct EnumTraits<game::ItemButton::ButtonStatus> {
  static constexpr const char* kName = "ButtonStatus";
  static const std::vector<std::pair<std::string, int>>& Members();
};
}  // namespace eng
