// The tea doll in the open cabinet: tapped without a cup it only bows; with
// the cup of tea on its tray it walks out to serve it and uncovers the cord
// of the third terrace lantern.
#pragma once

#include "engine/object.h"
#include "game/rooms/base_room_manager.h"
#include "game/stages/sparrow/sparrow_original_manager.h"

namespace game {

class Sparrow_07_02_Manager : public BaseRoomManager {
 public:
  eng::Sprite after1Sprite;
  eng::Sprite after2Sprite;
  eng::Sprite after3Sprite;
  eng::Sprite after4Sprite;
  eng::Handle<EventButton> animeButton;
  AnimeParameterList animeBefore;
  AnimeParameterList animeAfter;
  UseParameter useCupParam;
  eng::Handle<EventButton> openButton;
  AnimeParameterList animeStart;

  void OnCreate() final;
  void OnActivate() override;
  void OnDeactivate() override;

  template <class D>
  static void describe(D& d) {
    using M = Sparrow_07_02_Manager;
    d.template base<BaseRoomManager>();
    d.field("after1Sprite", &M::after1Sprite);
    d.field("after2Sprite", &M::after2Sprite);
    d.field("after3Sprite", &M::after3Sprite);
    d.field("after4Sprite", &M::after4Sprite);
    d.field("animeButton", &M::animeButton);
    d.field("animeBefore", &M::animeBefore);
    d.field("animeAfter", &M::animeAfter);
    d.field("useCupParam", &M::useCupParam);
    d.field("openButton", &M::openButton);
    d.field("animeStart", &M::animeStart);
  }

 protected:
  virtual void TapAnime(EventButton* eventButton);
  virtual void UseItem(EventButton* eventButton);
  virtual void PushAnime(EventButton* eventButton);
  void UpdateScreen() override;

  eng::Handle<SparrowOriginalManager> originalManager;
};

}  // namespace game
