// A container that must be opened, on every visit, before its item can be got.
#pragma once

#include <string>

#include "engine/object.h"
#include "game/rooms/anime_parameter.h"
#include "game/rooms/event_button.h"
#include "game/rooms/get_room_manager.h"

namespace game {

class GetAfterOpenRoomManager : public GetRoomManager {
 public:
  void OnActivate() override;
  void OnDeactivate() override;
  std::string Validate() const override;

  template <class D>
  static void describe(D& d) {
    d.template base<GetRoomManager>();
    d.field("defaultSprite", &GetAfterOpenRoomManager::defaultSprite);
    d.field("openButton", &GetAfterOpenRoomManager::openButton);
    d.field("openAnimeParam", &GetAfterOpenRoomManager::openAnimeParam);
  }

  bool IsOpen() const { return isOpen; }

 protected:
  void UpdateScreen() override;
  virtual void OpenAnime(EventButton* eventButton);

  eng::Sprite defaultSprite;
  eng::Handle<EventButton> openButton;  // required
  AnimeParameterList openAnimeParam;
  bool isOpen = false;  // memory only: closed again on every showing
};

}  // namespace game
