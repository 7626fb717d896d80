// The SDL2_mixer sound player: the WAVs of the asset root's sounds/ folder,
// loaded when the device opens so a first play starts at once.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/sound.h"

namespace eng {

class Engine;

// Null when no audio device can be opened; *why says why.
std::unique_ptr<SoundPlayer> OpenMixerSoundPlayer(const std::filesystem::path& soundsDir, std::string* why = nullptr);

// Gives the engine the mixer player, keeping the current mute state; without
// an audio device the silent player stays and the log says so once.
void UseMixerSound(Engine& engine);
// The same in two halves: the player opened on another thread (opening an
// audio device can take a tenth of a second), then given to the engine on
// the main thread (player null: `why` is logged and the silent one stays).
void UseSound(Engine& engine, std::unique_ptr<SoundPlayer> player, const std::string& why);

}  // namespace eng
