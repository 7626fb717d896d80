// A locked door: the use unlocks it and leads through; later visits lead
// through by the open button. The open button's visibility is scene data.
#pragma once

#include "engine/object.h"
#include "game/rooms/event_button.h"
#include "game/rooms/room.h"
#include "game/rooms/use_room_manager.h"

namespace game {

class DoorAfterUseRoomManager : public UseRoomManager {
 public:
  void OnActivate() override;
  void OnDeactivate() override;

  template <class D>
  static void describe(D& d) {
    d.template base<UseRoomManager>();
    d.field("openButton", &DoorAfterUseRoomManager::openButton);
    d.field("destinationRoom", &DoorAfterUseRoomManager::destinationRoom);
  }

 protected:
  void OnAnimeEnd() override;
  virtual void Open(EventButton* eventButton);

  eng::Handle<EventButton> openButton;  // optional
  eng::Handle<Room> destinationRoom;
};

}  // namespace game
