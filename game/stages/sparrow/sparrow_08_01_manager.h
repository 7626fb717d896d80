// The sliding door to the moon terrace: it opens only once all three terrace
// lanterns are lit, and then on every visit.
#pragma once

#include "engine/object.h"
#include "game/rooms/base_room_manager.h"
#include "game/rooms/room.h"
#include "game/stages/sparrow/sparrow_original_manager.h"

namespace game {

class Sparrow_08_01_Manager : public BaseRoomManager {
 public:
  eng::Sprite defaultSprite;
  eng::Handle<EventButton> openButton;
  AnimeParameterList animeOpen;
  eng::Handle<Room> destinationRoom;

  void OnCreate() final;
  void OnActivate() override;
  void OnDeactivate() override;

  template <class D>
  static void describe(D& d) {
    using M = Sparrow_08_01_Manager;
    d.template base<BaseRoomManager>();
    d.field("defaultSprite", &M::defaultSprite);
    d.field("openButton", &M::openButton);
    d.field("animeOpen", &M::animeOpen);
    d.field("destinationRoom", &M::destinationRoom);
  }

 protected:
  virtual void Open(EventButton* eventButton);
  void OnAnimeEnd() override;
  void UpdateScreen() override;

  eng::Handle<SparrowOriginalManager> originalManager;
};

}  // namespace game
