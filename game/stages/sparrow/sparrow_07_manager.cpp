/*
 * Draws the room from saved items and flags alone, and swaps the two zoom nodes once all three
 * dolls are used.
 */
#include "game/stages/sparrow/sparrow_07_manager.h"

#include "game/core/data_manager.h"

namespace game {

namespace {
constexpr ItemTypes kDolls[] = {Item(13), Item(14), Item(15)};
constexpr ItemTypes kCup = Item(20);
constexpr LogicFlags kTeaServed = Flag(25);
}  // namespace

void Sparrow_07_Manager::UpdateScreen() {
  const DataManager& data = DataManager::Instance();
  const bool dollsIn = data.UsedItem(kDolls[0]) && data.UsedItem(kDolls[1]) && data.UsedItem(kDolls[2]);
  // The furthest step goes first: with dolls and cup both used, testing dollsIn earlier would stop
  // at after1Sprite.
  if (data.IsClearFlag(kTeaServed))
    SetRoomSprite(after3Sprite);
  else if (data.UsedItem(kCup))
    SetRoomSprite(after2Sprite);
  else if (dollsIn)
    SetRoomSprite(after1Sprite);
  else
    SetRoomSprite(defaultSprite);
  SetShown(zoomBefore, !dollsIn);
  SetShown(zoomAfter1, dollsIn);
}

ESCAPE_COMPONENT(Sparrow_07_Manager);

}  // namespace game
