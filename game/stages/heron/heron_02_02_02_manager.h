// The picture cards in their stand: each tap sends the front card to the
// back. Nothing is saved; every visit starts at the first card.
#pragma once

#include <vector>

#include "engine/object.h"
#include "game/rooms/base_room_manager.h"

namespace game {

class Heron_02_02_02_Manager : public BaseRoomManager {
 public:
  std::vector<eng::Sprite> plateImages;
  eng::Handle<EventButton> plateButton;

  void OnActivate() override;
  void OnDeactivate() final;
  std::string Validate() const override;

  template <class D>
  static void describe(D& d) {
    using M = Heron_02_02_02_Manager;
    d.template base<BaseRoomManager>();
    d.field("plateImages", &M::plateImages);
    d.field("plateButton", &M::plateButton);
  }

 protected:
  void UpdateScreen() override;
  virtual void TapPlate(EventButton* eventButton);

  int index = 0;  // not saved
};

}  // namespace game
