// The summerhouse's window sill: an inchworm lets itself down on its thread
// onto one flower after another and climbs back up, for as long as the view
// is shown, silent.
#pragma once

#include <string>

#include "engine/object.h"
#include "engine/sequence.h"
#include "game/rooms/anime_parameter.h"
#include "game/rooms/base_room_manager.h"

namespace game {

class Egret_07_02_Manager : public BaseRoomManager {
 public:
  eng::Sprite defaultSprite;
  AnimeParameterList animeWorm;  // at least one frame

  void OnActivate() override;
  void OnDeactivate() override;
  std::string Validate() const override;

  template <class D>
  static void describe(D& d) {
    using M = Egret_07_02_Manager;
    d.template base<BaseRoomManager>();
    d.field("defaultSprite", &M::defaultSprite);
    d.field("animeWorm", &M::animeWorm);
  }

 protected:
  void UpdateScreen() override {}
  virtual eng::Sequence animeFallDown();

 private:
  eng::SequenceHandle endless_;
};

}  // namespace game
