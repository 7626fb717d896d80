/*
 * Plays a passage animation on each tap, using firstAnimeParam until flag 14 is marked Clear and
 * animeParam afterwards.
 */
#include "game/stages/lark/lark_02_02_01_manager.h"

#include "game/core/data_manager.h"
#include "game/rooms/tap_sound.h"

namespace game {

void Lark_02_02_01_Manager::Move(EventButton* eventButton) {
  PlayTapSound(eventButton);
  constexpr LogicFlags kFirstPassage = Flag(14);
  DataManager& data = DataManager::Instance();
  const AnimeParameterList* list = &animeParam;
  if (!data.IsClearFlag(kFirstPassage)) {
    // Saved before the animation starts, so even a crawl cut short counts as the first.
    data.SaveFlagStatus(kFirstPassage, LogicStatus::Clear);
    list = &firstAnimeParam;
  }
  StartSequence(DoAnimation(*list));
}

ESCAPE_COMPONENT(Lark_02_02_01_Manager);

}  // namespace game
