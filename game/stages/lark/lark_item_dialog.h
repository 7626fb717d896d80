// The Lark item close-up: the folded ladder unfolds, the matchbox strikes a
// match.
#pragma once

#include "engine/node.h"
#include "engine/object.h"
#include "game/items/item_dialog.h"
#include "game/rooms/anime_parameter.h"

namespace game {

// Holds the buttons and animations; which item is on show comes from ItemType in the base.
class LarkItemDialog : public ItemDialog {
 public:
  // Active only while the folded ladder, 24, is shown.
  eng::Handle<eng::Node> openLadderButton;
  AnimeParameterList openLadderAnimeList;
  // Active only while the matches, 21, are shown.
  eng::Handle<eng::Node> fireMatchButton;
  AnimeParameterList fireMatchAnimeList;

  void UpdateScreen() override;
  // Turns item 24 into item 2.
  void OpenLadder();
  void FireMatch();

  template <class D>
  static void describe(D& d) {
    d.template base<ItemDialog>();
    d.field("openLadderButton", &LarkItemDialog::openLadderButton);
    d.field("openLadderAnimeList", &LarkItemDialog::openLadderAnimeList);
    d.field("fireMatchButton", &LarkItemDialog::fireMatchButton);
    d.field("fireMatchAnimeList", &LarkItemDialog::fireMatchAnimeList);
    // The two actions are registered by name here, not added with AddClickHandler as in the rooms.
    d.click("OpenLadder", &LarkItemDialog::OpenLadder);
    d.click("FireMatch", &LarkItemDialog::FireMatch);
  }
};

}  // namespace game
