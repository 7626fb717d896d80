// The dovecote's loft: the basket hangs from the roof beam until the rope
// lowers it; from then on the beam is out of the way and the basket on the
// floor, with its lock, is what the loft shows.
#pragma once

#include <string>

#include "engine/node.h"
#include "engine/object.h"
#include "game/rooms/base_room_manager.h"
#include "game/rooms/logic_parameter.h"

namespace game {

class Egret_09_Manager : public BaseRoomManager {
 public:
  eng::Sprite beforeSprite;
  eng::Sprite stickSprite;
  eng::Sprite closeSprite;
  eng::Handle<eng::Node> zoomBefore;
  LogicParameter logicParam;  // both of its nodes are required

  std::string Validate() const override;

  template <class D>
  static void describe(D& d) {
    using M = Egret_09_Manager;
    d.template base<BaseRoomManager>();
    d.field("beforeSprite", &M::beforeSprite);
    d.field("stickSprite", &M::stickSprite);
    d.field("closeSprite", &M::closeSprite);
    d.field("zoomBefore", &M::zoomBefore);
    d.field("logicParam", &M::logicParam);
  }

 protected:
  void UpdateScreen() override;
};

}  // namespace game
