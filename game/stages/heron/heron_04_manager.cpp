/*
 * Picks one of three wall sprites from the used items, testing the lit match before the ladder so
 * that it wins when both are used.
 */
#include "game/stages/heron/heron_04_manager.h"

#include "game/core/data_manager.h"

namespace game {

namespace {
constexpr ItemTypes kLadder = Item(17);
constexpr ItemTypes kLitMatch = Item(21);
}  // namespace

void Heron_04_Manager::UpdateScreen() {
  const DataManager& data = DataManager::Instance();
  SetRoomSprite(data.UsedItem(kLitMatch) ? afterSprite : data.UsedItem(kLadder) ? ladderSprite : beforeSprite);
}

ESCAPE_COMPONENT(Heron_04_Manager);

}  // namespace game
