// The tap sound of a hot spot whose handler is not a plain get or use.
#pragma once

#include "game/core/sound_manager.h"
#include "game/rooms/event_button.h"

namespace game {

inline void PlayTapSound(const EventButton* eventButton) {
  if (eventButton) SoundManager::Play(eventButton->ClickSound());
}

}  // namespace game
