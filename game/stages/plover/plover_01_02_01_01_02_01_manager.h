// The clock's winding wheel: free once its bolt is off; turned, it only spins
// loose until the weight hangs on its chain, then it winds the weight up and
// opens the drawer under the hook.
#pragma once

#include "engine/object.h"
#include "game/rooms/use_room_manager.h"

namespace game {

class Plover_01_02_01_01_02_01_Manager : public UseRoomManager {
 public:
  eng::Handle<EventButton> animeButton;
  AnimeParameterList beforeAnimeParam;
  AnimeParameterList afterAnimeParam;

  void OnActivate() override;
  void OnDeactivate() override;

  template <class D>
  static void describe(D& d) {
    using M = Plover_01_02_01_01_02_01_Manager;
    d.template base<UseRoomManager>();
    d.field("animeButton", &M::animeButton);
    d.field("beforeAnimeParam", &M::beforeAnimeParam);
    d.field("afterAnimeParam", &M::afterAnimeParam);
  }

 protected:
  void UpdateScreen() override;
  virtual void TapAnime(EventButton* eventButton);
};

}  // namespace game
