// Which platform branch the game takes. The desktop build reports its own
// platform name, has a back key (Escape) and otherwise takes the Android
// branch: Android unit ids, store links and the restore-purchases answer.
#pragma once

#include <string>

#include "engine/engine.h"
#include "engine/platform.h"

namespace game {

inline std::string PlatformName() { return eng::Engine::Get().GetPlatform().Name(); }
inline bool IsIOSPlayer() { return PlatformName() == "iOS"; }
inline bool IsApplePlayer() {
  const std::string n = PlatformName();
  return n == "iOS" || n == "macOS";
}
// Android, the development editor on Windows, and our desktop build.
inline bool HasBackKey() {
  const std::string n = PlatformName();
  return n == "Android" || n == "WindowsEditor" || n == "Desktop";
}
inline bool OpenURL(const std::string& url) { return eng::Engine::Get().GetPlatform().OpenURL(url); }

}  // namespace game
