// The round window by the terrace door: the terrace lanterns as many as are
// lit.
#pragma once

#include "engine/object.h"
#include "game/rooms/base_room_manager.h"
#include "game/stages/sparrow/sparrow_original_manager.h"

namespace game {

class Sparrow_08_02_Manager : public BaseRoomManager {
 public:
  eng::Sprite s0Sprite;
  eng::Sprite s1Sprite;
  eng::Sprite s2Sprite;
  eng::Sprite s3Sprite;

  void OnCreate() final;

  template <class D>
  static void describe(D& d) {
    using M = Sparrow_08_02_Manager;
    d.template base<BaseRoomManager>();
    d.field("s0Sprite", &M::s0Sprite);
    d.field("s1Sprite", &M::s1Sprite);
    d.field("s2Sprite", &M::s2Sprite);
    d.field("s3Sprite", &M::s3Sprite);
  }

 protected:
  void UpdateScreen() override;

  eng::Handle<SparrowOriginalManager> originalManager;
};

}  // namespace game
