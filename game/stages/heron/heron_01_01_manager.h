// The old heron on the keeper's key box: the opening plays here once, then
// the heron takes five gifts in their order, each step with its own balloon
// (the drawing for the empty frame has none); after the fifth the key box
// can be looked at.
#pragma once

#include <string>

#include "engine/node.h"
#include "engine/object.h"
#include "game/rooms/base_room_manager.h"
#include "game/rooms/parameters.h"

namespace game {

class Heron_01_01_Manager : public BaseRoomManager {
 public:
  AnimeParameterList animeOpeningParam;
  eng::Sprite aSprite;
  eng::Sprite bSprite;
  eng::Sprite cSprite;
  eng::Sprite dSprite;
  eng::Sprite eSprite;
  eng::Sprite fSprite;
  UseParameter useCandyParam;
  UseParameter useIceParam;
  UseParameter useDonutsParam;
  UseParameter useSweetParam;
  UseParameter useCakeParam;
  eng::Handle<eng::Node> balloonCandy;
  eng::Handle<eng::Node> balloonIce;
  eng::Handle<eng::Node> balloonSweet;
  eng::Handle<eng::Node> balloonCake;
  eng::Handle<eng::Node> zoomLantern;  // optional
  eng::Handle<eng::Node> zoomScar;     // optional
  eng::Handle<eng::Node> zoomLogic;    // optional

  void OnActivate() override;
  void OnDeactivate() override;
  std::string Validate() const override;

  template <class D>
  static void describe(D& d) {
    using M = Heron_01_01_Manager;
    d.template base<BaseRoomManager>();
    d.field("animeOpeningParam", &M::animeOpeningParam);
    d.field("aSprite", &M::aSprite);
    d.field("bSprite", &M::bSprite);
    d.field("cSprite", &M::cSprite);
    d.field("dSprite", &M::dSprite);
    d.field("eSprite", &M::eSprite);
    d.field("fSprite", &M::fSprite);
    d.field("useCandyParam", &M::useCandyParam);
    d.field("useIceParam", &M::useIceParam);
    d.field("useDonutsParam", &M::useDonutsParam);
    d.field("useSweetParam", &M::useSweetParam);
    d.field("useCakeParam", &M::useCakeParam);
    d.field("balloonCandy", &M::balloonCandy);
    d.field("balloonIce", &M::balloonIce);
    d.field("balloonSweet", &M::balloonSweet);
    d.field("balloonCake", &M::balloonCake);
    d.field("zoomLantern", &M::zoomLantern);
    d.field("zoomScar", &M::zoomScar);
    d.field("zoomLogic", &M::zoomLogic);
  }

 protected:
  void OnAnimeStart() override;
  void OnAnimeEnd() override;
  void UpdateScreen() override;
  virtual void UseCandy(EventButton* eventButton);
  virtual void UseIce(EventButton* eventButton);
  virtual void UseDonuts(EventButton* eventButton);
  virtual void UseSweet(EventButton* eventButton);
  virtual void UseCake(EventButton* eventButton);
};

}  // namespace game
