// The stone lantern's fire box, open once its windows were pressed in the
// right order: its cord lights the second terrace lantern, and the stone
// lantern itself.
#pragma once

#include "engine/object.h"
#include "game/rooms/flag_room_manager.h"
#include "game/stages/sparrow/sparrow_original_manager.h"

namespace game {

class Sparrow_09_03_01_Manager : public FlagRoomManager {
 public:
  eng::Sprite afterSprite;
  eng::Handle<EventButton> pushButton;
  AnimeParameterList animeStart;

  void OnCreate() final;
  void OnActivate() override;
  void OnDeactivate() override;

  template <class D>
  static void describe(D& d) {
    using M = Sparrow_09_03_01_Manager;
    d.template base<FlagRoomManager>();
    d.field("afterSprite", &M::afterSprite);
    d.field("pushButton", &M::pushButton);
    d.field("animeStart", &M::animeStart);
  }

 protected:
  virtual void PushAnime(EventButton* eventButton);
  void UpdateScreen() override;

  eng::Handle<SparrowOriginalManager> originalManager;
};

}  // namespace game
