// A get room whose item lies in the room as a picture of its own.
#pragma once

#include <string>

#include "game/rooms/get_room_manager.h"

namespace game {

class RoomGetItemImageManager : public GetRoomManager {
 public:
  std::string Validate() const override;

  template <class D>
  static void describe(D& d) {
    d.template base<GetRoomManager>();
    d.field("itemImage", &RoomGetItemImageManager::itemImage);
  }

 protected:
  void UpdateScreen() override;

  eng::Handle<eng::Node> itemImage;  // required
};

}  // namespace game
