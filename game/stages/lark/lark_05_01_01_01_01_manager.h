// The oven: its crank first, then the pizza; with the fire lit too the pizza
// comes out warm.
#pragma once

#include "game/rooms/use_after_get_manager.h"

namespace game {

class Lark_05_01_01_01_01_Manager : public UseAfterGetManager {
 public:
  eng::Sprite afterSprite;

  template <class D>
  static void describe(D& d) {
    d.template base<UseAfterGetManager>();
    d.field("afterSprite", &Lark_05_01_01_01_01_Manager::afterSprite);
  }

 protected:
  void UseItem(EventButton* eventButton) override;
  void UpdateScreen() override;
};

}  // namespace game
