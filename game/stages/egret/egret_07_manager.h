// The summerhouse by the lake: the mynah's cage on the left, the tall
// cupboard on the right. Fed, the mynah hops to its feeder; unlocked, the
// cupboard stands open. Each side has a zoom for before and one for after.
#pragma once

#include "engine/node.h"
#include "engine/object.h"
#include "game/rooms/base_room_manager.h"

namespace game {

class Egret_07_Manager : public BaseRoomManager {
 public:
  eng::Sprite beforeSprite;
  eng::Sprite onSprite;
  eng::Sprite offSprite;
  eng::Handle<eng::Node> beforeLZoom;
  eng::Handle<eng::Node> afterLZoom;
  eng::Handle<eng::Node> beforeRZoom;
  eng::Handle<eng::Node> afterRZoom;

  template <class D>
  static void describe(D& d) {
    using M = Egret_07_Manager;
    d.template base<BaseRoomManager>();
    d.field("beforeSprite", &M::beforeSprite);
    d.field("onSprite", &M::onSprite);
    d.field("offSprite", &M::offSprite);
    d.field("beforeLZoom", &M::beforeLZoom);
    d.field("afterLZoom", &M::afterLZoom);
    d.field("beforeRZoom", &M::beforeRZoom);
    d.field("afterRZoom", &M::afterRZoom);
  }

 protected:
  void UpdateScreen() override;
};

}  // namespace game
