// The signal lantern on the millpond's post: filled with oil, its lever
// makes it flash its colours, as often as it is pushed (a clue).
#pragma once

#include "engine/object.h"
#include "game/rooms/use_room_manager.h"

namespace game {

class Dunlin_07_03_Manager : public UseRoomManager {
 public:
  eng::Handle<EventButton> pushButton;
  AnimeParameterList animeLight;

  void OnActivate() override;
  void OnDeactivate() override;

  template <class D>
  static void describe(D& d) {
    d.template base<UseRoomManager>();
    d.field("pushButton", &Dunlin_07_03_Manager::pushButton);
    d.field("animeLight", &Dunlin_07_03_Manager::animeLight);
  }

 protected:
  virtual void TapAnime(EventButton* eventButton);
};

}  // namespace game
