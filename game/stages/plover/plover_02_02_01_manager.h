// The organ's little dancer: she hops on her one clog for as long as the view
// is shown, until she is given the other.
#pragma once

#include <string>

#include "engine/sequence.h"
#include "game/rooms/use_room_manager.h"

namespace game {

class Plover_02_02_01_Manager : public UseRoomManager {
 public:
  AnimeParameterList animeList;  // at least one frame
  bool stopAnime = false;        // not saved: false on every showing

  void OnActivate() override;
  void OnDeactivate() override;
  std::string Validate() const override;

  template <class D>
  static void describe(D& d) {
    d.template base<UseRoomManager>();
    d.field("animeList", &Plover_02_02_01_Manager::animeList);
  }

 protected:
  void UseItem(EventButton* eventButton) override;
  virtual eng::Sequence animeEndless();
};

}  // namespace game
