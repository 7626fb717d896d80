// The sound interface: play a named sound once at a volume, stop every
// instance of a name, mute and unmute all. Names are file stems under the
// asset root's sounds/ folder.
#pragma once

#include <string>
#include <vector>

namespace eng {

class SoundPlayer {
 public:
  virtual ~SoundPlayer() = default;
  virtual void Play(const std::string& name, float volume = 1.0f) = 0;
  virtual void Stop(const std::string& name) = 0;
  virtual void SetMuted(bool muted) = 0;
  virtual bool Muted() const = 0;
  // Holds every playing sound where it is (the window is minimised or
  // hidden) and goes on from there; apart from mute.
  virtual void SetPaused(bool paused) { paused_ = paused; }
  bool Paused() const { return paused_; }
  // Every Play call in order, also while muted (tests and scripts read it).
  const std::vector<std::string>& History() const { return history_; }
  // Takes over from the player it replaces: mute, pause and history.
  void CarryOn(const SoundPlayer& from) {
    history_ = from.history_;
    SetMuted(from.Muted());
    SetPaused(from.Paused());
  }
  void ClearHistory() { history_.clear(); }

 protected:
  std::vector<std::string> history_;
  bool paused_ = false;
};

// Plays nothing; used headless and when no audio device exists.
class SilentSoundPlayer : public SoundPlayer {
 public:
  void Play(const std::string& name, float volume) override { history_.push_back(name); }
  void Stop(const std::string&) override {}
  void SetMuted(bool m) override { muted_ = m; }
  bool Muted() const override { return muted_; }

 private:
  bool muted_ = false;
};

}  // namespace eng
