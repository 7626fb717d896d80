// The item close-up. Stages derive from ItemDialog to add buttons for the
// items that can be opened, lit, joined or taken apart.
#pragma once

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

  void OnActivate() override;
  virtual void UpdateScreen();
  void SetItemType(ItemTypes newItemType);

  template <class D>
  static void describe(D& d) {
    d.template base<eng::Component>();
    d.field("itemImage", &ItemDialog::itemImage);
  }

 protected:
  // After an item turned into another: the frames on the close-up's picture
  // with the game UI blocked, then the close-up shown again on ItemType.
  eng::Sequence AnimateThenReshow(AnimeParameterList animeList);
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
