// Madame Egret at her easel, the stage's first view: the opening plays here
// once, she asks for her painting things one after another (the charcoal,
// the palette knife, the brush and her white in either order, the pink),
// and her seal, the last of them, ends the stage over this view.
#pragma once

#include <string>

#include "engine/node.h"
#include "engine/object.h"
#include "game/core/original_manager.h"
#include "game/rooms/base_room_manager.h"
#include "game/rooms/parameters.h"

namespace game {

class Egret_01_01_Manager : public BaseRoomManager {
 public:
  AnimeParameterList animeOpeningParam;
  eng::Sprite aSprite, bSprite, cSprite, dSprite, eSprite, fSprite;
  UseParameter useCrayParam;
  eng::Handle<eng::Node> balloonCray;
  UseParameter useHeraParam;
  eng::Handle<eng::Node> balloonHera;
  UseParameter usePenParam;
  eng::Handle<eng::Node> balloonPen;
  eng::Handle<eng::Node> balloonColor1;
  eng::Handle<eng::Node> zoomFoot;
  UseParameter useColor2Param;
  eng::Handle<eng::Node> balloonColor2;
  eng::Handle<eng::Node> zoomPallet;
  UseParameter useStandParam;  // its UsedFlag is required: the use gives its item back
  eng::Handle<eng::Node> balloonStand;

  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;
  std::string Validate() const override;

  template <class D>
  static void describe(D& d) {
    using M = Egret_01_01_Manager;
    d.template base<BaseRoomManager>();
    d.field("animeOpeningParam", &M::animeOpeningParam);
    d.field("aSprite", &M::aSprite);
    d.field("bSprite", &M::bSprite);
    d.field("cSprite", &M::cSprite);
    d.field("dSprite", &M::dSprite);
    d.field("eSprite", &M::eSprite);
    d.field("fSprite", &M::fSprite);
    d.field("useCrayParam", &M::useCrayParam);
    d.field("balloonCray", &M::balloonCray);
    d.field("useHeraParam", &M::useHeraParam);
    d.field("balloonHera", &M::balloonHera);
    d.field("usePenParam", &M::usePenParam);
    d.field("balloonPen", &M::balloonPen);
    d.field("balloonColor1", &M::balloonColor1);
    d.field("zoomFoot", &M::zoomFoot);
    d.field("useColor2Param", &M::useColor2Param);
    d.field("balloonColor2", &M::balloonColor2);
    d.field("zoomPallet", &M::zoomPallet);
    d.field("useStandParam", &M::useStandParam);
    d.field("balloonStand", &M::balloonStand);
  }

 protected:
  void OnAnimeStart() override;
  void OnAnimeEnd() override;
  void UpdateScreen() override;
  virtual void UseCray(EventButton* eventButton);
  virtual void UseHara(EventButton* eventButton);
  virtual void UsePen(EventButton* eventButton);
  virtual void UseColor2(EventButton* eventButton);
  virtual void UseStand(EventButton* eventButton);

  bool showEnding = false;  // the animation playing is the ending
  eng::Handle<OriginalManager> originalManager;

 private:
  bool clearRecorded() const;
};

}  // namespace game
