// The Finch item close-up: the capsule twists open, the lantern's match is
// struck, the folded ladder opens out, and the boot turns over to show its
// sole.
#pragma once

#include "engine/node.h"
#include "engine/object.h"
#include "game/items/item_dialog.h"
#include "game/rooms/anime_parameter.h"

namespace game {

class FinchItemDialog : public ItemDialog {
 public:
  eng::Handle<eng::Node> openCapsuleButton;
  AnimeParameterList openCapsuleAnimeList;
  eng::Handle<eng::Node> fireMatchButton;
  AnimeParameterList fireMatchAnimeList;
  eng::Handle<eng::Node> openLadderButton;
  AnimeParameterList openLadderAnimeList;
  eng::Handle<eng::Node> bootZoomButton;

  void UpdateScreen() override;
  void OpenCapsule();
  void FireMatch();
  void OpenLadder();
  // Turns the boot over and back: the close-up's picture only; nothing is
  // saved and the inventory keeps the boot.
  void ZoomBoot();

  template <class D>
  static void describe(D& d) {
    using M = FinchItemDialog;
    d.template base<ItemDialog>();
    d.field("openCapsuleButton", &M::openCapsuleButton);
    d.field("openCapsuleAnimeList", &M::openCapsuleAnimeList);
    d.field("fireMatchButton", &M::fireMatchButton);
    d.field("fireMatchAnimeList", &M::fireMatchAnimeList);
    d.field("openLadderButton", &M::openLadderButton);
    d.field("openLadderAnimeList", &M::openLadderAnimeList);
    d.field("bootZoomButton", &M::bootZoomButton);
    d.click("OpenCapsule", &M::OpenCapsule);
    d.click("FireMatch", &M::FireMatch);
    d.click("OpenLadder", &M::OpenLadder);
    d.click("ZoomBoot", &M::ZoomBoot);
  }
};

}  // namespace game
