// The stage-select grid: its cards take the stages this build has, in build
// order (name, picture, build index, cleared mark), and the cards left over
// are drawn locked. A stage needs no edit of the stage-select scene.
//
// Each card node has a StageSelectButton whose titleText is its "Label"
// text, and may have children "Picture" (image) and "Mark" (image).
#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/reflect.h"
#include "engine/ui.h"

namespace game {

class StageSelectGrid : public eng::Component {
 public:
  std::vector<eng::Handle<eng::Node>> cards;  // in reading order
  eng::Sprite openSprite;    // the card of a stage
  eng::Sprite lockedSprite;  // a card without one
  int lockedTextId = 0;      // the locked card's label

  void OnStart() override;

  template <class D>
  static void describe(D& d) {
    d.template base<eng::Component>();
    d.field("cards", &StageSelectGrid::cards);
    d.field("openSprite", &StageSelectGrid::openSprite);
    d.field("lockedSprite", &StageSelectGrid::lockedSprite);
    d.field("lockedTextId", &StageSelectGrid::lockedTextId);
  }
};

}  // namespace game
