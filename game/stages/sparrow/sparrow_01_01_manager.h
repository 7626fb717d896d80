// Suzu at the front counter: the opening the first time she is seen, then
// her four wishes for the moon-viewing, one balloon at a time, each granted
// by giving her the thing it shows.
#pragma once

#include <vector>

#include "engine/node.h"
#include "engine/object.h"
#include "game/rooms/base_room_manager.h"

namespace game {

class Sparrow_01_01_Manager : public BaseRoomManager {
 public:
  std::vector<eng::Sprite> openingSprite;
  UseParameter useParam1;
  UseParameter useParam2;
  UseParameter useParam3;
  UseParameter useParam4;
  eng::Handle<eng::Node> balloon1;
  eng::Handle<eng::Node> balloon2;
  eng::Handle<eng::Node> balloon3;
  eng::Handle<eng::Node> balloon4;
  // Optional: the words of the opening (the goal), shown while it plays.
  eng::Handle<eng::Node> openingCaption;

  void OnActivate() override;
  void OnDeactivate() override;
  // One frame per opening picture, 0.8 s each, silent.
  AnimeParameterList CreateOpeningAnime() const;

  template <class D>
  static void describe(D& d) {
    using M = Sparrow_01_01_Manager;
    d.template base<BaseRoomManager>();
    d.field("openingSprite", &M::openingSprite);
    d.field("useParam1", &M::useParam1);
    d.field("useParam2", &M::useParam2);
    d.field("useParam3", &M::useParam3);
    d.field("useParam4", &M::useParam4);
    d.field("balloon1", &M::balloon1);
    d.field("balloon2", &M::balloon2);
    d.field("balloon3", &M::balloon3);
    d.field("balloon4", &M::balloon4);
    d.field("openingCaption", &M::openingCaption);
  }

 protected:
  virtual void UseItem1(EventButton* eventButton);
  virtual void UseItem2(EventButton* eventButton);
  virtual void UseItem3(EventButton* eventButton);
  virtual void UseItem4(EventButton* eventButton);
  void OnAnimeStart() override;
  void OnAnimeEnd() override;
  void UpdateScreen() override;
};

}  // namespace game
