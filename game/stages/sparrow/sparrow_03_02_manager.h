// The little shrine in the alcove: its key opens it, and the cord inside
// lights the first of the terrace lanterns.
#pragma once

#include "engine/object.h"
#include "game/rooms/use_room_manager.h"
#include "game/stages/sparrow/sparrow_original_manager.h"

namespace game {

class Sparrow_03_02_Manager : public UseRoomManager {
 public:
  eng::Sprite pushedSprite;
  eng::Handle<EventButton> lockButton;
  AnimeParameterList animeStart;

  void OnCreate() final;
  void OnActivate() override;
  void OnDeactivate() override;

  template <class D>
  static void describe(D& d) {
    using M = Sparrow_03_02_Manager;
    d.template base<UseRoomManager>();
    d.field("pushedSprite", &M::pushedSprite);
    d.field("lockButton", &M::lockButton);
    d.field("animeStart", &M::animeStart);
  }

 protected:
  virtual void OpenLock(EventButton* eventButton);
  void UpdateScreen() override;

  eng::Handle<SparrowOriginalManager> originalManager;
};

}  // namespace game
