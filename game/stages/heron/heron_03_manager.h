// The shelf wall: the figures standing on the three stands of the close-up
// below it, and the cabinet under the stands, shut until they are right.
#pragma once

#include <vector>

#include "engine/node.h"
#include "engine/object.h"
#include "engine/ui.h"
#include "game/rooms/base_room_manager.h"

namespace game {

class Heron_03_Manager : public BaseRoomManager {
 public:
  eng::Handle<eng::Node> beforeInputUI;
  eng::Handle<eng::Node> afterInputUI;
  eng::Handle<eng::Image> imageDeco2;
  eng::Handle<eng::Image> imageDeco3;
  eng::Handle<eng::Image> imageDeco4;
  std::vector<eng::Sprite> spriteDeco2;
  std::vector<eng::Sprite> spriteDeco3;
  std::vector<eng::Sprite> spriteDeco4;

  template <class D>
  static void describe(D& d) {
    using M = Heron_03_Manager;
    d.template base<BaseRoomManager>();
    d.field("beforeInputUI", &M::beforeInputUI);
    d.field("afterInputUI", &M::afterInputUI);
    d.field("imageDeco2", &M::imageDeco2);
    d.field("imageDeco3", &M::imageDeco3);
    d.field("imageDeco4", &M::imageDeco4);
    d.field("spriteDeco2", &M::spriteDeco2);
    d.field("spriteDeco3", &M::spriteDeco3);
    d.field("spriteDeco4", &M::spriteDeco4);
  }

 protected:
  void UpdateScreen() override;
  // The picture of the item lying on the plate whose cell is `flag`: the
  // first sprite belongs to item number 2 (Item003), the next to 3, ...
  virtual void ShowItem(LogicFlags flag, eng::Image* image, const std::vector<eng::Sprite>& sprites);
};

}  // namespace game
