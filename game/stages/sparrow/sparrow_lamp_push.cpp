/*
 * Turns a lantern tap into saved progress and a list of frames, which the caller must play.
 */
#include "game/stages/sparrow/sparrow_lamp_push.h"

#include "game/core/data_manager.h"
#include "game/rooms/tap_sound.h"
#include "game/stages/sparrow/sparrow_original_manager.h"

namespace game {

AnimeParameterList PushLamp(const SparrowOriginalManager* originalManager, LogicFlags lampFlag,
                            const EventButton* eventButton, const AnimeParameterList& animeStart) {
  PlayTapSound(eventButton);
  // Must come before GetAnimeLamp counts the flags: the second lantern lit then counts 2 and gets
  // animeLamp2, not animeLamp1.
  DataManager::Instance().SaveFlagStatus(lampFlag, LogicStatus::Clear);
  return originalManager ? originalManager->GetAnimeLamp(animeStart) : animeStart;
}

}  // namespace game
