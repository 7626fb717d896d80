/*
 * Chooses where the hatch leads at the moment an animation ends, not when the room opens.
 */
#include "game/stages/egret/egret_02_02_manager.h"

#include "game/core/data_manager.h"
#include "game/rooms/room_manager.h"
#include "game/stages/egret/egret_ids.h"

namespace game {

void Egret_02_02_Manager::OnAnimeEnd() {
  const DataManager& data = DataManager::Instance();
  // The flag is tested first: with the cellar lit and the torch got, destRoom3 wins over
  // destRoom2.
  const eng::Handle<Room>& to = data.IsClearFlag(egret::kCellarLit) ? destRoom3
                                : data.GotItem(egret::kTorch)       ? destRoom2
                                                                    : destRoom1;
  if (Room* room = to.Get()) RoomManager::Instance().MoveRoom(room);
}

ESCAPE_COMPONENT(Egret_02_02_Manager);

}  // namespace game
