// The Heron item close-up: the folded paper opens, the open paper is rubbed
// clean with the eraser, the bound ladder shows its knot up close and is cut
// free with the sickle, and a match is struck.
#pragma once

#include <vector>

#include "engine/node.h"
#include "engine/object.h"
#include "engine/sequence.h"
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
  // The close-up's own picture of each item, by item number (Item001 first);
  // the slot icon is shown for an item without one.
  std::vector<eng::Sprite> closeUpImages;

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
    d.field("closeUpImages", &M::closeUpImages);
    d.click("OpenPaper", &M::OpenPaper);
    d.click("ErasePaper", &M::ErasePaper);
    d.click("ZoomLadder", &M::ZoomLadder);
    d.click("CutLadder", &M::CutLadder);
    d.click("FireMatch", &M::FireMatch);
  }

 private:
  // The close-up after a transformation: the frames on its picture with the
  // game UI blocked, then the close-up shown again on the new item.
  eng::Sequence animeItem(AnimeParameterList list);
};

}  // namespace game
