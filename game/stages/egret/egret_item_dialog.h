// The Egret item close-up: the seed tin seen closer and opened with its
// key, and the folded ladder unfolded.
#pragma once

#include "engine/node.h"
#include "engine/object.h"
#include "game/items/item_dialog.h"
#include "game/rooms/anime_parameter.h"

namespace game {

class EgretItemDialog : public ItemDialog {
 public:
  eng::Handle<eng::Node> zoomBoxButton;    // shown in the close-up of the tin
  eng::Handle<eng::Node> openBoxButton;    // shown in its closer view
  AnimeParameterList openBoxAnimeList;     // played on the close-up picture as the tin opens
  eng::Handle<eng::Node> openLadderButton; // shown in the close-up of the folded ladder

  void UpdateScreen() override;
  void ZoomBox();
  void OpenBox();
  void OpenLadder();

  template <class D>
  static void describe(D& d) {
    using M = EgretItemDialog;
    d.template base<ItemDialog>();
    d.field("zoomBoxButton", &M::zoomBoxButton);
    d.field("openBoxButton", &M::openBoxButton);
    d.field("openBoxAnimeList", &M::openBoxAnimeList);
    d.field("openLadderButton", &M::openLadderButton);
    d.click("ZoomBox", &M::ZoomBox);
    d.click("OpenBox", &M::OpenBox);
    d.click("OpenLadder", &M::OpenLadder);
  }

 private:
  static void SetShown(const eng::Handle<eng::Node>& node, bool shown);
};

}  // namespace game
