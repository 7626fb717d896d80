// Looking into the peep-show viewer: each tap turns to its next card, and
// every look starts again at the first.
#pragma once

#include <vector>

#include "engine/object.h"
#include "game/rooms/base_room_manager.h"

namespace game {

class Finch_03_03_01_Manager : public BaseRoomManager {
 public:
  std::vector<eng::Sprite> toyImages;
  eng::Handle<EventButton> toyButton;

  void OnActivate() override;
  void OnDeactivate() override;
  int Index() const { return index; }

  template <class D>
  static void describe(D& d) {
    using M = Finch_03_03_01_Manager;
    d.template base<BaseRoomManager>();
    d.field("toyImages", &M::toyImages);
    d.field("toyButton", &M::toyButton);
  }

 protected:
  void UpdateScreen() override;
  virtual void TapToy(EventButton* eventButton);

  int index = 0;  // not saved
};

}  // namespace game
