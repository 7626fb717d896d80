#include "game/stages/plover/plover_01_manager.h"

#include "game/core/data_manager.h"

namespace game {

namespace {
constexpr LogicFlags kOpeningSeen = Flag(1);
constexpr LogicFlags kDresserOpen = Flag(13);
}  // namespace

void Plover_01_Manager::OnActivate() {
  if (DataManager::Instance().IsClearFlag(kOpeningSeen))
    UpdateScreen();
  else
    StartSequence(DoAnimation(animeOpeningParam));
}

void Plover_01_Manager::OnAnimeStart() { SetShown(openingCaption, !DataManager::Instance().IsClearFlag(kOpeningSeen)); }

// Saved only once the opening has played to its end, so an opening cut short
// (the app closed during it) plays again.
void Plover_01_Manager::OnAnimeEnd() {
  DataManager& data = DataManager::Instance();
  if (!data.IsClearFlag(kOpeningSeen)) data.SaveFlagStatus(kOpeningSeen, LogicStatus::Clear);
  UpdateScreen();
}

void Plover_01_Manager::UpdateScreen() {
  SetRoomSprite(DataManager::Instance().IsClearFlag(kDresserOpen) ? afterSprite : beforeSprite);
  SetShown(openingCaption, false);
}

ESCAPE_COMPONENT(Plover_01_Manager);

}  // namespace game
