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
  // Holds every playing sound where it is (the window is minimised), and
  // lets them go on. Players without a device have nothing to hold.
  virtual void SetPaused(bool paused) {}
  // Every Play call in order, also while muted (tests and scripts read it).
  const std::vector<std::string>& History() const { return history_; }
  void ClearHistory() { history_.clear(); }

 protected:
  std::vector<std::string> history_;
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
