// The Plover item close-up: the blue tin opens with its little key
// selected, and the Delft dish turns over to show its underside.
#pragma once

#include "engine/node.h"
#include "engine/object.h"
#include "engine/sequence.h"
#include "game/items/item_dialog.h"
#include "game/rooms/anime_parameter.h"

namespace game {

class PloverItemDialog : public ItemDialog {
 public:
  eng::Handle<eng::Node> boxButton;
  eng::Handle<eng::Node> dishButton;
  AnimeParameterList openBoxAnimeList;

  void UpdateScreen() override;
  void OpenBox();
  void UpDish();

  template <class D>
  static void describe(D& d) {
    using M = PloverItemDialog;
    d.template base<ItemDialog>();
    d.field("boxButton", &M::boxButton);
    d.field("dishButton", &M::dishButton);
    d.field("openBoxAnimeList", &M::openBoxAnimeList);
    d.click("OpenBox", &M::OpenBox);
    d.click("UpDish", &M::UpDish);
  }

 private:
  eng::Sequence animeItem(AnimeParameterList list);
};

}  // namespace game
