// Inside the beaver lodge: the beaver by its hearth and its treasure chest.
// The chest's lock is gone from view once opened, the beaver once it has
// left to build the bridge.
#pragma once

#include "engine/node.h"
#include "engine/object.h"
#include "game/rooms/flag_room_manager.h"

namespace game {

class Dunlin_07_02_01_open_Manager : public FlagRoomManager {
 public:
  eng::Handle<eng::Node> zoomLogic;
  eng::Handle<eng::Node> zoomBeaver;
  eng::Sprite finalSprite;

  template <class D>
  static void describe(D& d) {
    using M = Dunlin_07_02_01_open_Manager;
    d.template base<FlagRoomManager>();
    d.field("zoomLogic", &M::zoomLogic);
    d.field("zoomBeaver", &M::zoomBeaver);
    d.field("finalSprite", &M::finalSprite);
  }

 protected:
  void UpdateScreen() override;
};

}  // namespace game
