// The mixer sound player on SDL's dummy audio device, the fall-back to the
// silent player without a device, and the named sounds of the game as files.
#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>

#include "engine/log.h"
#include "engine/sound_mixer.h"
#include "engine/test_driver.h"

namespace {

std::size_t linesContaining(const std::string& text, std::size_t from) {
  std::size_t n = 0;
  const auto& lines = eng::Log::Lines();
  for (std::size_t i = from; i < lines.size(); ++i)
    if (lines[i].find(text) != std::string::npos) ++n;
  return n;
}

TEST(MixerSound, PlaysStopsMutesAndSkipsUnknownNames) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  std::string why;
  auto player = eng::OpenMixerSoundPlayer(eng::SourceRoot() / "assets/sounds", &why);
  unsetenv("SDL_AUDIODRIVER");
  ASSERT_NE(player, nullptr) << why;

  player->Play("correct", 1.0f);
  EXPECT_EQ(Mix_Playing(-1), 1);
  player->Play("correct", 1.0f);  // a second instance: Stop ends both
  EXPECT_EQ(Mix_Playing(-1), 2);
  player->Play("button", 1.0f);
  player->Stop("correct");
  EXPECT_EQ(Mix_Playing(-1), 1) << "Stop ends every instance of that name only";
  player->Stop("button");

  const std::size_t from = eng::Log::Lines().size();
  player->Play("no_such_sound", 1.0f);
  player->Play("no_such_sound", 1.0f);
  player->Play("../sounds/button", 1.0f);  // not a plain name: never a path
  EXPECT_EQ(Mix_Playing(-1), 0);
  EXPECT_EQ(linesContaining("\"no_such_sound\" is not in sounds/", from), 1u) << "logged once";
  EXPECT_EQ(linesContaining("\"../sounds/button\" is not in sounds/", from), 1u);

  player->SetMuted(true);
  EXPECT_TRUE(player->Muted());
  player->Play("item", 1.0f);
  EXPECT_EQ(Mix_Playing(-1), 0);
  player->SetMuted(false);
  EXPECT_EQ(Mix_MasterVolume(-1), MIX_MAX_VOLUME);

  const std::vector<std::string> want = {"correct", "correct", "button", "no_such_sound", "no_such_sound",
                                         "../sounds/button", "item"};
  EXPECT_EQ(player->History(), want);
}

TEST(MixerSound, WithoutADeviceTheSilentPlayerStaysAndTheLogSaysSo) {
  eng::TestDriver d(eng::SourceRoot() / "tests/fixtures/render");
  eng::SoundPlayer* before = &d.GetEngine().Sound();
  before->SetMuted(true);
  const std::size_t from = eng::Log::Lines().size();
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  eng::UseMixerSound(d.GetEngine());
  unsetenv("SDL_AUDIODRIVER");
  EXPECT_EQ(&d.GetEngine().Sound(), before);
  EXPECT_TRUE(d.GetEngine().Sound().Muted());
  EXPECT_EQ(linesContaining("no audio device", from), 1u);
}

// A hidden window holds what plays and goes on from there once shown; a
// player that takes over (the device opens on a thread while the game
// starts, maybe after the window was hidden) keeps the pause and the mute
// of the one it replaces.
TEST(MixerSound, APauseHoldsWhatPlaysAndATakeOverKeepsIt) {
  eng::TestDriver d(eng::SourceRoot() / "tests/fixtures/render");
  d.GetEngine().Sound().SetPaused(true);
  d.GetEngine().Sound().SetMuted(true);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  std::string why;
  auto player = eng::OpenMixerSoundPlayer(eng::SourceRoot() / "assets/sounds", &why);
  unsetenv("SDL_AUDIODRIVER");
  ASSERT_NE(player, nullptr) << why;
  eng::UseSound(d.GetEngine(), std::move(player), "");
  eng::SoundPlayer& s = d.GetEngine().Sound();
  EXPECT_TRUE(s.Paused());
  EXPECT_TRUE(s.Muted());

  s.SetMuted(false);
  s.SetPaused(false);
  s.Play("correct", 1.0f);
  s.SetPaused(true);
  EXPECT_EQ(Mix_Paused(-1), 1) << "the sound goes on while the window is hidden";
  EXPECT_EQ(Mix_Playing(-1), 1) << "the pause ended the sound";
  s.SetPaused(false);
  EXPECT_EQ(Mix_Paused(-1), 0) << "the sound stays held once shown again";
  EXPECT_EQ(Mix_Playing(-1), 1);
  s.Stop("correct");
}

// The button sounds and those the stages name: short, starting at once,
// ending on silence.
TEST(GameSounds, NamedSoundsAreShortAndStartAtOnce) {
  for (const char* name : {"button", "cancel", "item", "input", "correct", "incorrect", "switch", "opener", "sickle", "water"}) {
    const auto file = eng::SourceRoot() / "assets/sounds" / (std::string(name) + ".wav");
    SDL_AudioSpec wav;
    Uint8* buf = nullptr;
    Uint32 len = 0;
    ASSERT_NE(SDL_LoadWAV(file.string().c_str(), &wav, &buf, &len), nullptr) << name << ": " << SDL_GetError();
    ASSERT_EQ(wav.format, AUDIO_S16LSB) << name;
    ASSERT_EQ(wav.channels, 1) << name;
    const auto* s = reinterpret_cast<const Sint16*>(buf);
    const std::size_t n = len / 2;
    std::size_t onset = 0;
    while (onset < n && std::abs(s[onset]) < 328) ++onset;  // -40 dBFS
    int peak = 0;
    for (std::size_t i = 0; i < n; ++i) peak = std::max(peak, std::abs(static_cast<int>(s[i])));
    EXPECT_LT(onset * 1000.0 / wav.freq, 5.0) << name << " starts late";
    EXPECT_LE(n * 1000.0 / wav.freq, 1000.0) << name << " is long for a tap";
    EXPECT_GT(peak, 16000) << name << " is quiet";
    EXPECT_LT(std::abs(s[n - 1]), 64) << name << " does not end on silence";
    SDL_FreeWAV(buf);
  }
}

}  // namespace
