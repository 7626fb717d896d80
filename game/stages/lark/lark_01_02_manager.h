// The kitchen window: the opening plays here once, and the yard outside
// changes as the weather and the animals do.
#pragma once

#include "engine/node.h"
#include "engine/object.h"
#include "game/rooms/base_room_manager.h"

namespace game {

class Lark_01_02_Manager : public BaseRoomManager {
 public:
  AnimeParameterList animeOpeningParam;
  eng::Sprite beforeSprite;
  eng::Sprite after1Sprite;
  eng::Sprite after2Sprite;
  eng::Sprite after3Sprite;
  eng::Handle<eng::Node> zoomMoleButton;
  eng::Handle<eng::Node> zoomIceButton;

  void OnActivate() override;

  template <class D>
  static void describe(D& d) {
    using M = Lark_01_02_Manager;
    d.template base<BaseRoomManager>();
    d.field("animeOpeningParam", &M::animeOpeningParam);
    d.field("beforeSprite", &M::beforeSprite);
    d.field("after1Sprite", &M::after1Sprite);
    d.field("after2Sprite", &M::after2Sprite);
    d.field("after3Sprite", &M::after3Sprite);
    d.field("zoomMoleButton", &M::zoomMoleButton);
    d.field("zoomIceButton", &M::zoomIceButton);
  }

 protected:
  void OnAnimeEnd() override;
  void UpdateScreen() override;
};

}  // namespace game
