// A use room with separate pictures for the state before and after the use.
#pragma once

#include "game/rooms/use_room_manager.h"

namespace game {

class RoomUseItemImageManager : public UseRoomManager {
 public:
  template <class D>
  static void describe(D& d) {
    d.template base<UseRoomManager>();
    d.field("beforeImage", &RoomUseItemImageManager::beforeImage);
    d.field("afterImage", &RoomUseItemImageManager::afterImage);
  }

 protected:
  void OnAnimeStart() override;
  void UpdateScreen() override;

  eng::Handle<eng::Node> beforeImage;
  eng::Handle<eng::Node> afterImage;
};

}  // namespace game
