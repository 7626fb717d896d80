// The guest room's other side: a pole to take from its pegs, a box nailed
// shut on the high shelf, and the picture board whose two missing pieces
// show until they are fitted.
#pragma once

#include "engine/node.h"
#include "engine/object.h"
#include "engine/ui.h"
#include "game/rooms/base_room_manager.h"

namespace game {

class Sparrow_03_Back_Manager : public BaseRoomManager {
 public:
  GetParameter getFlagsParam;
  eng::Sprite defaultSprite;
  eng::Handle<eng::Node> imageFlags;
  eng::Handle<eng::Node> imageNail;
  eng::Sprite puzzle0Sprite;
  eng::Sprite puzzle1Sprite;
  eng::Sprite puzzle2Sprite;
  eng::Handle<eng::Image> imagePuzzle;

  void OnActivate() override;
  void OnDeactivate() override;

  template <class D>
  static void describe(D& d) {
    using M = Sparrow_03_Back_Manager;
    d.template base<BaseRoomManager>();
    d.field("getFlagsParam", &M::getFlagsParam);
    d.field("defaultSprite", &M::defaultSprite);
    d.field("imageFlags", &M::imageFlags);
    d.field("imageNail", &M::imageNail);
    d.field("puzzle0Sprite", &M::puzzle0Sprite);
    d.field("puzzle1Sprite", &M::puzzle1Sprite);
    d.field("puzzle2Sprite", &M::puzzle2Sprite);
    d.field("imagePuzzle", &M::imagePuzzle);
  }

 protected:
  virtual void GetItem(EventButton* eventButton);
  void UpdateScreen() override;
};

}  // namespace game
