// Inside the lit picture lantern: each tap turns it on to its next painted
// panel, and after the last it comes round to the first. Nothing is saved;
// every visit starts on the first panel.
#pragma once

#include <vector>

#include "engine/object.h"
#include "game/rooms/base_room_manager.h"

namespace game {

class Sparrow_09_01_02_Manager : public BaseRoomManager {
 public:
  std::vector<eng::Sprite> dishSprites;
  eng::Handle<EventButton> animeButton;

  void OnActivate() override;
  void OnDeactivate() override;
  int CurrentIndex() const { return currentIndex; }

  template <class D>
  static void describe(D& d) {
    using M = Sparrow_09_01_02_Manager;
    d.template base<BaseRoomManager>();
    d.field("dishSprites", &M::dishSprites);
    d.field("animeButton", &M::animeButton);
  }

  std::string Validate() const override;

 protected:
  virtual void TapAnime(EventButton* eventButton);
  void UpdateScreen() override;

  int currentIndex = 0;
};

}  // namespace game
