// The firefly jar: its light loops for as long as the view is shown.
#pragma once

#include <string>

#include "engine/object.h"
#include "engine/sequence.h"
#include "game/rooms/base_room_manager.h"

namespace game {

class Heron_03_02_Manager : public BaseRoomManager {
 public:
  eng::Sprite defaultSprite;
  AnimeParameterList animeLight;  // at least one frame

  void OnActivate() override;
  void OnDeactivate() override;
  std::string Validate() const override;

  template <class D>
  static void describe(D& d) {
    using M = Heron_03_02_Manager;
    d.template base<BaseRoomManager>();
    d.field("defaultSprite", &M::defaultSprite);
    d.field("animeLight", &M::animeLight);
  }

 protected:
  void UpdateScreen() override {}
  virtual eng::Sequence animeLighting();

 private:
  eng::SequenceHandle loop_;
};

}  // namespace game
