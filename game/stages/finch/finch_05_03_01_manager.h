// The capsule machine's coin slot and handle: a clean coin buys a capsule;
// after that the handle turns as often as you like, with nothing more to
// come.
#pragma once

#include "engine/object.h"
#include "game/rooms/use_room_manager.h"

namespace game {

class Finch_05_03_01_Manager : public UseRoomManager {
 public:
  eng::Handle<EventButton> animeButton;
  AnimeParameterList animeToyList;

  void OnActivate() override;
  void OnDeactivate() override;

  template <class D>
  static void describe(D& d) {
    using M = Finch_05_03_01_Manager;
    d.template base<UseRoomManager>();
    d.field("animeButton", &M::animeButton);
    d.field("animeToyList", &M::animeToyList);
  }

 protected:
  void UpdateScreen() override;
  virtual void PullLever(EventButton* eventButton);
};

}  // namespace game
