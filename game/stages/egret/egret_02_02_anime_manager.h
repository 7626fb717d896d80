// The cellar with its lamp on: the lamp swings on its flex for as long as
// the view is shown, silent, its light moving over the walls.
#pragma once

#include <string>

#include "engine/object.h"
#include "engine/sequence.h"
#include "game/rooms/anime_parameter.h"
#include "game/rooms/base_room_manager.h"

namespace game {

class Egret_02_02_Anime_Manager : public BaseRoomManager {
 public:
  eng::Sprite defaultSprite;
  AnimeParameterList animeLight;  // at least one frame

  void OnActivate() override;
  void OnDeactivate() override;
  std::string Validate() const override;

  template <class D>
  static void describe(D& d) {
    using M = Egret_02_02_Anime_Manager;
    d.template base<BaseRoomManager>();
    d.field("defaultSprite", &M::defaultSprite);
    d.field("animeLight", &M::animeLight);
  }

 protected:
  void UpdateScreen() override {}
  virtual eng::Sequence animeLighting();

 private:
  eng::SequenceHandle endless_;
};

}  // namespace game
