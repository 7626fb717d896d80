// The Dunlin item close-up: a match struck from the matchbox.
#pragma once

#include "engine/node.h"
#include "engine/object.h"
#include "game/items/item_dialog.h"
#include "game/rooms/anime_parameter.h"

namespace game {

class DunlinItemDialog : public ItemDialog {
 public:
  eng::Handle<eng::Node> matchButton;  // shown in the close-up of the matchbox
  AnimeParameterList fireAnimeList;    // played on the close-up picture by FireMatch

  void UpdateScreen() override;
  void FireMatch();

  template <class D>
  static void describe(D& d) {
    d.template base<ItemDialog>();
    d.field("matchButton", &DunlinItemDialog::matchButton);
    d.field("fireAnimeList", &DunlinItemDialog::fireAnimeList);
    d.click("FireMatch", &DunlinItemDialog::FireMatch);
  }
};

}  // namespace game
