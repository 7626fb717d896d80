// The Sparrow item close-up: the bottle of ramune is opened here with the
// opener selected.
#pragma once

#include "engine/node.h"
#include "engine/object.h"
#include "engine/sequence.h"
#include "game/items/item_dialog.h"
#include "game/rooms/anime_parameter.h"

namespace game {

class SparrowItemDialog : public ItemDialog {
 public:
  eng::Handle<eng::Node> bottleButton;
  AnimeParameterList openBottleAnimeList;

  void UpdateScreen() override;
  void OpenBottle();

  template <class D>
  static void describe(D& d) {
    using M = SparrowItemDialog;
    d.template base<ItemDialog>();
    d.field("bottleButton", &M::bottleButton);
    d.field("openBottleAnimeList", &M::openBottleAnimeList);
    d.click("OpenBottle", &M::OpenBottle);
  }

 private:
  eng::Sequence animeItem(AnimeParameterList list);
};

}  // namespace game
