#include "engine/platform.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <thread>

#include "engine/log.h"

extern char** environ;

namespace eng {

std::string Platform::AppId() const { return ESCAPE_APP_ID; }

const std::vector<std::string>& Platform::LanguageNames() {
  static const std::vector<std::string> names = {
      "Afrikaans", "Arabic", "Basque", "Belarusian", "Bulgarian", "Catalan", "Chinese", "Czech", "Danish",
      "Dutch", "English", "Estonian", "Faroese", "Finnish", "French", "German", "Greek", "Hebrew", "Icelandic",
      "Indonesian", "Italian", "Japanese", "Korean", "Latvian", "Lithuanian", "Norwegian", "Polish",
      "Portuguese", "Romanian", "Russian", "SerboCroatian", "Slovak", "Slovenian", "Spanish", "Swedish", "Thai",
      "Turkish", "Ukrainian", "Vietnamese", "ChineseSimplified", "ChineseTraditional", "Unknown"};
  return names;
}

std::string Platform::LanguageFromEnvironment() {
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = std::getenv(var);
    if (!v || !*v) continue;
    const std::string s(v);
    if (s.rfind("ja", 0) == 0) return "Japanese";
    if (s.rfind("en", 0) == 0 || s == "C" || s.rfind("C.", 0) == 0 || s == "POSIX") return "English";
    return "Unknown";
  }
  return "English";
}

namespace {
bool hasScheme(const std::string& url, const char* scheme) { return url.rfind(scheme, 0) == 0; }

bool isStoreAddress(const std::string& url) {
  for (const char* store : {"market://", "itms-apps://", "http://play.google.com/store/", "https://play.google.com/store/",
                            "http://apps.apple.com/", "https://apps.apple.com/", "http://itunes.apple.com/",
                            "https://itunes.apple.com/"})
    if (hasScheme(url, store)) return true;
  return false;
}
}  // namespace

bool Platform::OpenURL(const std::string& url) {
  // The desktop game is sold through no store: a store page (the review
  // prompt, the maker's other apps) opens the project's own page instead,
  // never a store listing under an id the project does not own.
  const std::string target = isStoreAddress(url) ? std::string(ESCAPE_HOMEPAGE) : url;
  if (!hasScheme(target, "https://") && !hasScheme(target, "http://")) {
    LogInfo("refused to open '{}': only http, https and store links are opened", url);
    return false;
  }
  for (unsigned char c : target)
    if (c < 0x21 || c == 0x7f) {
      LogInfo("refused to open a link with spaces or control characters");
      return false;
    }
  lastURL_ = url;
  lastAddress_ = target;
  open(target);
  return true;
}

void DesktopPlatform::open(const std::string& url) {
  // No shell: the URL is one argument of xdg-open and cannot run anything.
  pid_t pid;
  const char* argv[] = {"xdg-open", url.c_str(), nullptr};
  if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, const_cast<char**>(argv), environ) != 0) {
    LogInfo("could not start xdg-open for {}", url);
    return;
  }
  // Reap it later without blocking the frame.
  std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
}

}  // namespace eng
