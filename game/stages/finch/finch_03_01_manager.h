// The prize counter: the sailor's cap sits over the toy carousel; once the
// carousel has both its horses it can be set spinning.
#pragma once

#include "engine/object.h"
#include "game/rooms/get_room_manager.h"

namespace game {

class Finch_03_01_Manager : public GetRoomManager {
 public:
  eng::Handle<EventButton> animeButton;
  AnimeParameterList animeToy;
  eng::Sprite after2Sprite;

  void OnActivate() override;
  void OnDeactivate() override;

  template <class D>
  static void describe(D& d) {
    using M = Finch_03_01_Manager;
    d.template base<GetRoomManager>();
    d.field("animeButton", &M::animeButton);
    d.field("animeToy", &M::animeToy);
    d.field("after2Sprite", &M::after2Sprite);
  }

 protected:
  void UpdateScreen() override;
  virtual void AnimeToy(EventButton* eventButton);
};

}  // namespace game
