// The stone basin: once water is poured in, a paper lotus drifts round it
// for as long as the basin is shown.
#pragma once

#include <string>

#include "engine/object.h"
#include "engine/sequence.h"
#include "game/rooms/use_room_manager.h"

namespace game {

class Heron_06_03_02_Manager : public UseRoomManager {
 public:
  AnimeParameterList animeFloating;  // at least one frame

  void OnDeactivate() override;
  std::string Validate() const override;

  template <class D>
  static void describe(D& d) {
    d.template base<UseRoomManager>();
    d.field("animeFloating", &Heron_06_03_02_Manager::animeFloating);
  }

 protected:
  void UpdateScreen() override;
  virtual eng::Sequence animeStar();

 private:
  eng::SequenceHandle loop_;
};

}  // namespace game
