/*
 * Plays the opening on activation until its flag is marked Clear, and after that draws the yard
 * directly. The sprite and the two zoom buttons come from one flag and two used items, read anew
 * on each redraw.
 */
#include "game/stages/lark/lark_01_02_manager.h"

#include "game/core/data_manager.h"

namespace game {

namespace {
constexpr LogicFlags kOpeningSeen = Flag(1);
constexpr LogicFlags kFrost = Flag(13);
constexpr ItemTypes kSpecs = Item(8);
constexpr ItemTypes kWarmPizza = Item(17);
}  // namespace

void Lark_01_02_Manager::OnActivate() {
  if (DataManager::Instance().IsClearFlag(kOpeningSeen))
    UpdateScreen();
  else
    StartSequence(DoAnimation(animeOpeningParam));
}

// The flag is saved only once the opening has played to its end, so an
// opening cut short plays again.
void Lark_01_02_Manager::OnAnimeEnd() {
  DataManager& data = DataManager::Instance();
  if (!data.IsClearFlag(kOpeningSeen)) data.SaveFlagStatus(kOpeningSeen, LogicStatus::Clear);
  UpdateScreen();
}

void Lark_01_02_Manager::UpdateScreen() {
  const DataManager& data = DataManager::Instance();
  const bool moleOut = data.UsedItem(kSpecs);
  const bool frost = data.IsClearFlag(kFrost);
  const bool cowOut = data.UsedItem(kWarmPizza);
  // The later stage wins: with moleOut and frost both true and cowOut false, after2Sprite shows.
  if (cowOut)
    SetRoomSprite(after3Sprite);
  else if (frost)
    SetRoomSprite(after2Sprite);
  else if (moleOut)
    SetRoomSprite(after1Sprite);
  else
    SetRoomSprite(beforeSprite);
  // Each zoom lasts for one stage: the mole's ends when the frost comes, the ice's when the pizza
  // is used.
  SetShown(zoomMoleButton, moleOut && !frost);
  SetShown(zoomIceButton, frost && !cowOut);
}

ESCAPE_COMPONENT(Lark_01_02_Manager);

}  // namespace game
