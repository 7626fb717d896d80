// Someone who must be talked to before they take an item; their speech
// balloon stays until the item has been given.
#pragma once

#include <string>

#include "engine/object.h"
#include "game/core/enums.h"
#include "game/rooms/event_button.h"
#include "game/rooms/use_room_manager.h"

namespace game {

class UseAfterTalkManager : public UseRoomManager {
 public:
  void OnActivate() override;
  void OnDeactivate() override;
  std::string Validate() const override;

  template <class D>
  static void describe(D& d) {
    d.template base<UseRoomManager>();
    d.field("talkButton", &UseAfterTalkManager::talkButton);
    d.field("talkFlag", &UseAfterTalkManager::talkFlag);
    d.field("balloon", &UseAfterTalkManager::balloon);
  }

 protected:
  void OnAnimeStart() override;
  void UpdateScreen() override;
  virtual void Talk(EventButton* eventButton);

  eng::Handle<EventButton> talkButton;  // required
  LogicFlags talkFlag = LogicFlags::None;
  eng::Handle<eng::Node> balloon;  // required
};

}  // namespace game
