// A tap plays an animation and then moves the player on.
#pragma once

#include "engine/object.h"
#include "game/rooms/anime_parameter.h"
#include "game/rooms/base_room_manager.h"
#include "game/rooms/event_button.h"
#include "game/rooms/room.h"

namespace game {

// Subclasses can replace Move to change what a tap does; the room change sits in OnAnimeEnd, so it
// still follows an animation they start.
class MoveAfterAnimeRoomManager : public BaseRoomManager {
 public:
  void OnActivate() override;
  void OnDeactivate() override;

  template <class D>
  static void describe(D& d) {
    d.template base<BaseRoomManager>();
    d.field("defaultImage", &MoveAfterAnimeRoomManager::defaultImage);
    d.field("moveButton", &MoveAfterAnimeRoomManager::moveButton);
    d.field("destinationRoom", &MoveAfterAnimeRoomManager::destinationRoom);
    d.field("animeParam", &MoveAfterAnimeRoomManager::animeParam);
  }

 protected:
  void OnAnimeStart() override;
  void OnAnimeEnd() override;
  void UpdateScreen() override;
  virtual void Move(EventButton* eventButton);

  // Room picture, set again at each UpdateScreen.
  eng::Sprite defaultImage;
  eng::Handle<EventButton> moveButton;  // optional
  // Looked up when the animation ends; if it resolves to nothing, no move takes place.
  eng::Handle<Room> destinationRoom;
  // Handed whole to DoAnimation on each tap.
  AnimeParameterList animeParam;
};

}  // namespace game
