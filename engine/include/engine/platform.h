// Platform facts and actions: platform name, system language, app
// identifier, opening a URL. The desktop and headless back ends differ only
// in how a URL is opened (headless records it).
#pragma once

#include <string>
#include <vector>

namespace eng {

class Platform {
 public:
  virtual ~Platform() = default;
  virtual std::string Name() const { return "Desktop"; }
  virtual std::string SystemLanguage() const { return language_; }
  void SetSystemLanguage(std::string l) { language_ = std::move(l); }
  std::string AppId() const;
  // Opens http and https links, and store pages as the project's own page;
  // anything else is refused and logged. Returns whether it was accepted.
  bool OpenURL(const std::string& url);
  // The last accepted link as the game asked for it, and the address opened.
  const std::string& LastOpenedURL() const { return lastURL_; }
  const std::string& LastOpenedAddress() const { return lastAddress_; }

  // The system-language names the platform reports.
  static const std::vector<std::string>& LanguageNames();
  // From the environment (LANG, LC_ALL, LC_MESSAGES): "Japanese" for ja_*.
  static std::string LanguageFromEnvironment();

 protected:
  virtual void open(const std::string& url) {}
  std::string language_ = "English";
  std::string lastURL_;
  std::string lastAddress_;
};

// Opens URLs with xdg-open, spawned without a shell.
class DesktopPlatform : public Platform {
 protected:
  void open(const std::string& url) override;
};

}  // namespace eng
