// The front room with the tall clock, the first view: the opening plays here
// once, with the goal in its caption; afterwards the clock shows shut or open.
#pragma once

#include "engine/node.h"
#include "engine/object.h"
#include "game/rooms/base_room_manager.h"

namespace game {

class Plover_01_Manager : public BaseRoomManager {
 public:
  AnimeParameterList animeOpeningParam;
  eng::Sprite beforeSprite;
  eng::Sprite afterSprite;
  // Optional: the words of the opening (the goal), shown while it plays.
  eng::Handle<eng::Node> openingCaption;

  void OnActivate() override;

  template <class D>
  static void describe(D& d) {
    using M = Plover_01_Manager;
    d.template base<BaseRoomManager>();
    d.field("animeOpeningParam", &M::animeOpeningParam);
    d.field("beforeSprite", &M::beforeSprite);
    d.field("afterSprite", &M::afterSprite);
    d.field("openingCaption", &M::openingCaption);
  }

 protected:
  void OnAnimeStart() override;
  void OnAnimeEnd() override;
  void UpdateScreen() override;
};

}  // namespace game
