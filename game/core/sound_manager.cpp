/*
 * Restarts a named sound; the stop comes first, as it would otherwise silence the new one.
 */
#include "game/core/sound_manager.h"

#include "engine/engine.h"
#include "engine/sound.h"

namespace game {

void SoundManager::Play(const std::string& soundType) {
  if (soundType.empty() || !eng::Engine::Exists()) return;
  eng::SoundPlayer& player = eng::Engine::Get().Sound();
  player.Stop(soundType);
  player.Play(soundType, 1.0f);
}

}  // namespace game
