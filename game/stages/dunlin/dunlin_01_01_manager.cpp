#include "game/stages/dunlin/dunlin_01_01_manager.h"

#include "game/core/data_manager.h"
#include "game/rooms/room_manager.h"
#include "game/stages/dunlin/dunlin_ids.h"

namespace game {

using namespace dunlin;

void Dunlin_01_01_Manager::OnActivate() {
  DataManager& data = DataManager::Instance();
  const bool openingSeen = data.IsClearFlag(kOpeningSeen);
  SetShown(openingCaption, !openingSeen);
  if (openingSeen) {
    if (data.UsedItem(kFishToken) && data.UsedItem(kGooseToken) && afterRoom.Get()) {
      // Handed on: this view is hidden again by now, so it takes no tap (a
      // subscription here would pile up one more on every visit).
      RoomManager::Instance().MoveRoom(afterRoom.Get());
      return;
    }
    UpdateScreen();
  } else {
    StartSequence(DoAnimation(animeOpeningParam));  // its first frame replaces the picture
  }
  AddClickHandler(getParam.GetButton.Get(), &Dunlin_01_01_Manager::GetItem);
}

// After the opening and after the pick-up alike.
void Dunlin_01_01_Manager::OnAnimeEnd() {
  DataManager::Instance().SaveFlagStatus(kOpeningSeen, LogicStatus::Clear);
  SetShown(openingCaption, false);
  UpdateScreen();
}

ESCAPE_COMPONENT(Dunlin_01_01_Manager);

}  // namespace game
