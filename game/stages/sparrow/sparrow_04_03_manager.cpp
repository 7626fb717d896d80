#include "game/stages/sparrow/sparrow_04_03_manager.h"

#include "game/core/data_manager.h"
#include "game/rooms/tap_sound.h"

namespace game {

namespace {
constexpr LogicFlags kBackUp = Flag(4);
}

void Sparrow_04_03_Manager::OnActivate() {
  UseAfterUseManager::OnActivate();
  AddClickHandler(flipButton.Get(), &Sparrow_04_03_Manager::Flip);
}

void Sparrow_04_03_Manager::OnDeactivate() {
  UseAfterUseManager::OnDeactivate();
  RemoveClickHandler(flipButton.Get(), &Sparrow_04_03_Manager::Flip);
}

// The side is saved before the animation starts: an animation that ends at
// once redraws inside DoAnimation, and must see the side now up.
void Sparrow_04_03_Manager::UseItem2(EventButton* eventButton) {
  if (!UsedItem(useParam2)) return;
  PlayTapSound(eventButton);
  DataManager::Instance().SaveFlagStatus(kBackUp, LogicStatus::Clear);
  StartSequence(DoAnimation(animeFlipBack));
}

void Sparrow_04_03_Manager::Flip(EventButton* eventButton) {
  PlayTapSound(eventButton);
  DataManager& data = DataManager::Instance();
  const bool backUp = data.IsClearFlag(kBackUp);
  data.SaveFlagStatus(kBackUp, backUp ? LogicStatus::None : LogicStatus::Clear);
  StartSequence(DoAnimation(backUp ? animeFlipFront : animeFlipBack));
}

void Sparrow_04_03_Manager::UpdateScreen() {
  UseAfterUseManager::UpdateScreen();
  SetShown(flipButton, WasItemUsed(useParam2));
}

ESCAPE_COMPONENT(Sparrow_04_03_Manager);

}  // namespace game
