// The end of the jetty, the stage's first view: the opening plays here once
// (the last ferry leaves, its goal captioned), the empty bottle lies on the
// planks, and once the goose has flown the player across, this view hands
// on to the far bank at once.
#pragma once

#include "engine/node.h"
#include "engine/object.h"
#include "game/rooms/get_room_manager.h"
#include "game/rooms/room.h"

namespace game {

class Dunlin_01_01_Manager : public GetRoomManager {
 public:
  AnimeParameterList animeOpeningParam;
  eng::Handle<Room> afterRoom;
  // The goal in words, shown over the opening while it plays (optional).
  eng::Handle<eng::Node> openingCaption;

  void OnActivate() override;

  template <class D>
  static void describe(D& d) {
    using M = Dunlin_01_01_Manager;
    d.template base<GetRoomManager>();
    d.field("animeOpeningParam", &M::animeOpeningParam);
    d.field("afterRoom", &M::afterRoom);
    d.field("openingCaption", &M::openingCaption);
  }

 protected:
  void OnAnimeEnd() override;
};

}  // namespace game
