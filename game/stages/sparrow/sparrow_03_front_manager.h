// The guest room's alcove side: the three offering stands show what lies on
// them until their drawer has opened; the drawer and the little shrine beside
// it show what has been taken from or put in them.
#pragma once

#include <vector>

#include "engine/node.h"
#include "engine/object.h"
#include "engine/ui.h"
#include "game/rooms/base_room_manager.h"

namespace game {

class Sparrow_03_Front_Manager : public BaseRoomManager {
 public:
  eng::Sprite beforeSprite;
  eng::Sprite onSprite;
  eng::Sprite offSprite;
  eng::Sprite afterSprite;
  eng::Handle<eng::Node> zoomBefore;
  eng::Handle<eng::Node> zoomAfter;
  eng::Handle<eng::Image> lImage;
  eng::Handle<eng::Image> cImage;
  eng::Handle<eng::Image> rImage;
  std::vector<eng::Sprite> lSprites;
  std::vector<eng::Sprite> cSprites;
  std::vector<eng::Sprite> rSprites;
  std::vector<ItemTypes> answers;

  template <class D>
  static void describe(D& d) {
    using M = Sparrow_03_Front_Manager;
    d.template base<BaseRoomManager>();
    d.field("beforeSprite", &M::beforeSprite);
    d.field("onSprite", &M::onSprite);
    d.field("offSprite", &M::offSprite);
    d.field("afterSprite", &M::afterSprite);
    d.field("zoomBefore", &M::zoomBefore);
    d.field("zoomAfter", &M::zoomAfter);
    d.field("lImage", &M::lImage);
    d.field("cImage", &M::cImage);
    d.field("rImage", &M::rImage);
    d.field("lSprites", &M::lSprites);
    d.field("cSprites", &M::cSprites);
    d.field("rSprites", &M::rSprites);
    d.field("answers", &M::answers);
  }

 protected:
  void UpdateScreen() override;
  virtual void ShowItem(LogicStatus status, eng::Image* image, const std::vector<eng::Sprite>& sprites);
};

}  // namespace game
