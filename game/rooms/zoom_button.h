// A hot spot that opens a close-up (or any room).
#pragma once

#include "engine/component.h"
#include "engine/object.h"
#include "game/rooms/room.h"

namespace game {

class ZoomButton : public eng::Component {
 public:
  eng::Handle<Room> destinationRoom;

  void OnClicked();

  template <class D>
  static void describe(D& d) {
    d.template base<eng::Component>();
    d.field("destinationRoom", &ZoomButton::destinationRoom);
    d.click("OnClicked", &ZoomButton::OnClicked);
  }
};

}  // namespace game
