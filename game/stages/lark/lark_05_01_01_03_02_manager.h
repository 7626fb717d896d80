// Inside the icebox: a pizza and a pot of yogurt, each taken on its own.
#pragma once

#include "engine/node.h"
#include "engine/object.h"
#include "game/rooms/base_room_manager.h"

namespace game {

// Holds the picture, the two buttons and their images; whether a food is gone is read from
// DataManager on each redraw.
class Lark_05_01_01_03_02_Manager : public BaseRoomManager {
 public:
  // Stays the same whatever has been taken, since the foods are separate nodes.
  eng::Sprite defaultSprite;
  eng::Handle<EventButton> pizzaButton;
  eng::Handle<EventButton> yogurtButton;
  // Shown and hidden with pizzaButton, so no tap area is left without its picture.
  eng::Handle<eng::Node> pizzaImage;
  eng::Handle<eng::Node> yogurtImage;

  void OnActivate() override;
  void OnDeactivate() override;

  template <class D>
  static void describe(D& d) {
    using M = Lark_05_01_01_03_02_Manager;
    d.template base<BaseRoomManager>();
    d.field("defaultSprite", &M::defaultSprite);
    d.field("pizzaButton", &M::pizzaButton);
    d.field("yogurtButton", &M::yogurtButton);
    d.field("pizzaImage", &M::pizzaImage);
    d.field("yogurtImage", &M::yogurtImage);
  }

 protected:
  // Leaves the yogurt alone: either food can be taken first.
  virtual void GetPizza(EventButton* eventButton);
  virtual void GetYogurt(EventButton* eventButton);
  void UpdateScreen() override;
};

}  // namespace game
