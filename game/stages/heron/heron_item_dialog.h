// The Heron item close-up: the folded paper opens, the open paper is rubbed
// clean with the eraser, the bound ladder shows its knot up close and is cut
// free with the sickle, and a match is struck.
#pragma once

#include "engine/node.h"
#include "engine/object.h"
#include "game/items/item_dialog.h"
#include "game/rooms/anime_parameter.h"

namespace game {

class HeronItemDialog : public ItemDialog {
 public:
  eng::Handle<eng::Node> paperButton;
  eng::Handle<eng::Node> openPaperButton;
  eng::Handle<eng::Node> zoomLadderButton;
  eng::Handle<eng::Node> cutLadderButton;
  AnimeParameterList ladderAnimeList;
  eng::Handle<eng::Node> matchButton;
  AnimeParameterList fireAnimeList;

  void UpdateScreen() override;
  void OpenPaper();
  void ErasePaper();
  void ZoomLadder();
  void CutLadder();
  void FireMatch();

  template <class D>
  static void describe(D& d) {
    using M = HeronItemDialog;
    d.template base<ItemDialog>();
    d.field("paperButton", &M::paperButton);
    d.field("openPaperButton", &M::openPaperButton);
    d.field("zoomLadderButton", &M::zoomLadderButton);
    d.field("cutLadderButton", &M::cutLadderButton);
    d.field("ladderAnimeList", &M::ladderAnimeList);
    d.field("matchButton", &M::matchButton);
    d.field("fireAnimeList", &M::fireAnimeList);
    d.click("OpenPaper", &M::OpenPaper);
    d.click("ErasePaper", &M::ErasePaper);
    d.click("ZoomLadder", &M::ZoomLadder);
    d.click("CutLadder", &M::CutLadder);
    d.click("FireMatch", &M::FireMatch);
  }
};

}  // namespace game
