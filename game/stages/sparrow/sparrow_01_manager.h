// The front hall: the counter fills with Suzu's four moon-viewing offerings
// as they are given, and the tea cups and the flowers can be looked at while
// they stand there.
#pragma once

#include "engine/node.h"
#include "engine/object.h"
#include "game/rooms/base_room_manager.h"

namespace game {

class Sparrow_01_Manager : public BaseRoomManager {
 public:
  eng::Sprite aSprite;
  eng::Sprite bSprite;
  eng::Sprite cSprite;
  eng::Sprite dSprite;
  eng::Sprite eSprite;
  eng::Handle<eng::Node> zoomGlass;
  eng::Handle<eng::Node> zoomFlower;

  template <class D>
  static void describe(D& d) {
    using M = Sparrow_01_Manager;
    d.template base<BaseRoomManager>();
    d.field("aSprite", &M::aSprite);
    d.field("bSprite", &M::bSprite);
    d.field("cSprite", &M::cSprite);
    d.field("dSprite", &M::dSprite);
    d.field("eSprite", &M::eSprite);
    d.field("zoomGlass", &M::zoomGlass);
    d.field("zoomFlower", &M::zoomFlower);
  }

 protected:
  void UpdateScreen() override;
};

}  // namespace game
