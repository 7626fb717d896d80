// The washstand's tap: dry until the valve wheel is on, then it runs; a
// sandy coin held under it comes out shiny.
#pragma once

#include "engine/object.h"
#include "game/rooms/base_room_manager.h"

namespace game {

class Finch_07_03_02_Manager : public BaseRoomManager {
 public:
  eng::Sprite defaultSprite;
  eng::Handle<EventButton> waterButton;
  AnimeParameterList anime1Param;  // dry: the tap squeaks
  AnimeParameterList anime2Param;  // the water runs
  AnimeParameterList anime3Param;  // the coin washed

  void OnActivate() override;
  void OnDeactivate() override;

  template <class D>
  static void describe(D& d) {
    using M = Finch_07_03_02_Manager;
    d.template base<BaseRoomManager>();
    d.field("defaultSprite", &M::defaultSprite);
    d.field("waterButton", &M::waterButton);
    d.field("anime1Param", &M::anime1Param);
    d.field("anime2Param", &M::anime2Param);
    d.field("anime3Param", &M::anime3Param);
  }

 protected:
  void UpdateScreen() override;
  virtual void TapAnime(EventButton* eventButton);
};

}  // namespace game
