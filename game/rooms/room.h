// A room view: a node with this component, naming the rooms its arrows lead
// to. The graph is fixed scene data.
#pragma once

#include "engine/component.h"
#include "engine/object.h"

namespace game {

class Room : public eng::Component {
 public:
  Room* LeftRoom() const { return leftRoom.Get(); }
  Room* DownRoom() const { return downRoom.Get(); }
  Room* RightRoom() const { return rightRoom.Get(); }

  eng::Handle<Room> leftRoom;
  eng::Handle<Room> downRoom;
  eng::Handle<Room> rightRoom;

  template <class D>
  static void describe(D& d) {
    d.template base<eng::Component>();
    d.field("leftRoom", &Room::leftRoom);
    d.field("downRoom", &Room::downRoom);
    d.field("rightRoom", &Room::rightRoom);
  }
};

}  // namespace game
