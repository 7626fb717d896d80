/*
 * Plays the WAV files of one folder through SDL_mixer. The player loads them at construction,
 * keyed by file name without extension, and Play and Stop look them up by that key.
 * OpenMixerSoundPlayer opens the audio device and hands it to the player, whose destructor closes
 * it; UseSound installs the player in the engine.
 */
#include "engine/sound_mixer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

#include "engine/engine.h"
#include "engine/log.h"

namespace eng {

namespace {

bool plainName(const std::string& s) {
  if (s.empty()) return false;
  // The unsigned type matters: std::isalnum is undefined for the negative values a plain char can
  // hold.
  for (unsigned char c : s)
    if (!(std::isalnum(c) || c == '_' || c == '-')) return false;
  return true;
}

class MixerSoundPlayer : public SoundPlayer {
 public:
  explicit MixerSoundPlayer(const std::filesystem::path& dir) {
    // With an error code the iterator does not throw when the folder cannot be opened; the loop is
    // simply empty and the player has no sounds.
    std::error_code ec;
    for (auto& e : std::filesystem::directory_iterator(dir, ec)) {
      if (e.path().extension() != ".wav") continue;
      if (Mix_Chunk* c = Mix_LoadWAV(e.path().string().c_str()))
        chunks_[e.path().stem().string()] = c;
      else
        LogInfo("sound {} cannot be read: {}", e.path().string(), Mix_GetError());
    }
  }
  ~MixerSoundPlayer() override {
    // Undoes the setup in reverse: channels stop before their chunks are freed, and the chunks go
    // before the mixer and the audio subsystem close.
    Mix_HaltChannel(-1);
    for (auto& [n, c] : chunks_) Mix_FreeChunk(c);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  void Play(const std::string& name, float volume) override {
    // Recorded before any check, so the history also holds empty, unknown and muted requests.
    history_.push_back(name);
    if (name.empty()) return;
    auto it = plainName(name) ? chunks_.find(name) : chunks_.end();
    if (it == chunks_.end()) {
      // The set lets a missing sound be logged once per name, not on each request.
      if (unknown_.insert(name).second) LogInfo("sound \"{}\" is not in sounds/: nothing plays", name);
      return;
    }
    if (muted_) return;
    const int ch = Mix_PlayChannel(-1, it->second, 0);
    if (ch < 0) return;  // every channel busy
    // A channel keeps the volume of its previous sound, so it is set on each play. MIX_MAX_VOLUME
    // is 128, so 0.5 gives 64.
    Mix_Volume(ch, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f));
  }

  void Stop(const std::string& name) override {
    auto it = chunks_.find(name);
    if (it == chunks_.end()) return;
    // An argument of -1 changes nothing and returns the current number of channels.
    const int n = Mix_AllocateChannels(-1);
    for (int ch = 0; ch < n; ++ch)
      if (Mix_Playing(ch) && Mix_GetChunk(ch) == it->second) Mix_HaltChannel(ch);
  }

  void SetMuted(bool m) override {
    muted_ = m;
    Mix_MasterVolume(m ? 0 : MIX_MAX_VOLUME);
  }
  bool Muted() const override { return muted_; }

  void SetPaused(bool paused) override {
    if (paused == paused_) return;
    paused_ = paused;
    if (paused)
      Mix_Pause(-1);
    else
      Mix_Resume(-1);
  }

 private:
  std::map<std::string, Mix_Chunk*> chunks_;
  std::set<std::string> unknown_;
  bool muted_ = false;
};

}  // namespace

std::unique_ptr<SoundPlayer> OpenMixerSoundPlayer(const std::filesystem::path& dir, std::string* why) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    if (why) *why = SDL_GetError();
    return nullptr;
  }
  // A short buffer: a tap's sound starts within about 12 ms.
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 512) != 0) {
    if (why) *why = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  // At most 32 sounds overlap; with all channels busy, Play drops the new one.
  Mix_AllocateChannels(32);
  return std::make_unique<MixerSoundPlayer>(dir);
}

void UseMixerSound(Engine& engine) {
  std::string why;
  auto player = OpenMixerSoundPlayer(engine.AssetRoot() / "sounds", &why);
  UseSound(engine, std::move(player), why);
}

void UseSound(Engine& engine, std::unique_ptr<SoundPlayer> player, const std::string& why) {
  if (!player) {
    LogInfo("no audio device ({}): sounds are silent", why);
    return;
  }
  // Must come before SetSound, while engine.Sound() is still the player being replaced.
  player->CarryOn(engine.Sound());
  engine.SetSound(std::move(player));
}

}  // namespace eng
