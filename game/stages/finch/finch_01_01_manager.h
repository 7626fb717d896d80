// The Fortune Finch in its booth: the opening wakes it and it drops a token;
// then for each wish granted (its balloon shows the next one) a tap on it
// gives the next gift, and after the last it shows its box.
#pragma once

#include <vector>

#include "engine/node.h"
#include "engine/object.h"
#include "engine/ui.h"
#include "game/rooms/base_room_manager.h"

namespace game {

class Finch_01_01_Manager : public BaseRoomManager {
 public:
  AnimeParameterList animeOpeningParam;
  AnimeParameterList animeGetItem2Param;
  AnimeParameterList animeGetItem3Param;
  AnimeParameterList animeGetItem4Param;
  AnimeParameterList animeGetItem5Param;
  AnimeParameterList animeShowBoxParam;
  eng::Handle<eng::Node> balloon;
  eng::Handle<eng::Image> imgBalloon;
  std::vector<eng::Sprite> balloonImages;  // one wish per gift, five used
  eng::Sprite no1Sprite;
  eng::Sprite no2Sprite;
  eng::Sprite no3Sprite;
  eng::Handle<EventButton> talkButton;
  eng::Handle<eng::Node> zoomBox;

  void OnActivate() override;
  void OnDeactivate() override;

  template <class D>
  static void describe(D& d) {
    using M = Finch_01_01_Manager;
    d.template base<BaseRoomManager>();
    d.field("animeOpeningParam", &M::animeOpeningParam);
    d.field("animeGetItem2Param", &M::animeGetItem2Param);
    d.field("animeGetItem3Param", &M::animeGetItem3Param);
    d.field("animeGetItem4Param", &M::animeGetItem4Param);
    d.field("animeGetItem5Param", &M::animeGetItem5Param);
    d.field("animeShowBoxParam", &M::animeShowBoxParam);
    d.field("balloon", &M::balloon);
    d.field("imgBalloon", &M::imgBalloon);
    d.field("balloonImages", &M::balloonImages);
    d.field("no1Sprite", &M::no1Sprite);
    d.field("no2Sprite", &M::no2Sprite);
    d.field("no3Sprite", &M::no3Sprite);
    d.field("talkButton", &M::talkButton);
    d.field("zoomBox", &M::zoomBox);
  }

 protected:
  void OnAnimeStart() override;
  void OnAnimeEnd() override;
  void UpdateScreen() override;
  void Talk(EventButton* eventButton);
};

}  // namespace game
