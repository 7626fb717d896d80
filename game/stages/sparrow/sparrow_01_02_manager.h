// Suzu's four tea cups: a tap on a cup shows what floats in it, a second tap
// puts it back. Nothing is saved; every visit starts on the tray.
#pragma once

#include <vector>

#include "engine/object.h"
#include "game/rooms/base_room_manager.h"

namespace game {

class Sparrow_01_02_Manager : public BaseRoomManager {
 public:
  // Picture 0: the tray; picture k: cup k looked into.
  std::vector<eng::Sprite> defaultSprite;
  eng::Handle<EventButton> glass1Button;
  eng::Handle<EventButton> glass2Button;
  eng::Handle<EventButton> glass3Button;
  eng::Handle<EventButton> glass4Button;

  void OnActivate() override;
  void OnDeactivate() override;
  int CurrentIndex() const { return currentIndex; }

  template <class D>
  static void describe(D& d) {
    using M = Sparrow_01_02_Manager;
    d.template base<BaseRoomManager>();
    d.field("defaultSprite", &M::defaultSprite);
    d.field("glass1Button", &M::glass1Button);
    d.field("glass2Button", &M::glass2Button);
    d.field("glass3Button", &M::glass3Button);
    d.field("glass4Button", &M::glass4Button);
  }

  std::string Validate() const override;

 protected:
  virtual void TapAnime(EventButton* eventButton);
  void UpdateScreen() override;

  int currentIndex = 0;
};

}  // namespace game
