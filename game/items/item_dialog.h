// The item close-up. Stages derive from ItemDialog to add buttons for the
// items that can be opened, lit, joined or taken apart.
#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/sequence.h"
#include "engine/ui.h"
#include "game/core/enums.h"
#include "game/rooms/anime_parameter.h"

namespace game {

class ItemDialog : public eng::Component {
 public:
  eng::Handle<eng::Image> itemImage;
  ItemTypes ItemType = ItemTypes::None;
  // The close-up's own picture of each item, by item number (Item001 first),
  // drawn for the large view; an item without one shows its slot icon.
  std::vector<eng::Sprite> closeUpImages;

  void OnActivate() override;
  virtual void UpdateScreen();
  void SetItemType(ItemTypes newItemType);

  template <class D>
  static void describe(D& d) {
    d.template base<eng::Component>();
    d.field("itemImage", &ItemDialog::itemImage);
    d.field("closeUpImages", &ItemDialog::closeUpImages);
  }

 protected:
  // The close-up step of an item turned into another: one write swaps the
  // items (the new one in the freed slot unless an earlier one is empty),
  // ItemType becomes `to`, the frames play on the picture with the game UI
  // blocked, then the close-up is restored on the new item.
  void ChangeShownItem(ItemTypes from, ItemTypes to, const AnimeParameterList& animeList);
  // Its second half, for a change the subclass makes itself: the frames on
  // the picture with the game UI blocked, then the close-up restored on
  // ItemType.
  eng::Sequence afterChange(AnimeParameterList animeList);
};

class ItemDialogCloseButton : public eng::Component {
 public:
  void OnClicked();

  template <class D>
  static void describe(D& d) {
    d.template base<eng::Component>();
    d.click("OnClicked", &ItemDialogCloseButton::OnClicked);
  }
};

}  // namespace game
