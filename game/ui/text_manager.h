// Localised text: the process-wide tables, the stage's language choice,
// text elements filled by id, and the language dialog's buttons.
#pragma once

#include <map>
#include <string>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/reflect.h"
#include "engine/ui.h"
#include "game/ui/text_table.h"

namespace game {

class OriginalManager;
class TitleManager;

class TextManager {
 public:
  TextManager() = delete;

  inline static std::string langDir = "LocalizeText/";
  inline static std::map<int, std::string> dict;
  inline static std::string commonLangDir = "LocalizeText/Common/";
  inline static std::map<int, std::string> commonDict;

  static void Init(const std::string& strLanguage);
  // A scene without stage settings (loading, stage select): the common
  // table only, the stage table emptied.
  static void InitCommon(const std::string& strLanguage);
  // The language last asked for, and a count of table loads (what shows
  // text outside the scenes, such as the ad frames, follows it).
  static const std::string& Language() { return language; }
  static int Generation() { return generation; }
  static void SetLangDir(const std::string& newLangDir) { langDir = newLangDir; }
  static std::string Get(int key);
  // The text, or fallback where the tables lack it (a fixture's tables, a
  // language still being written).
  static std::string GetOr(int key, std::string fallback);

  // A language name that may become part of a resource path: not empty, no
  // separators, no "..", no control characters.
  static bool IsPlainLanguageName(const std::string& language);

  // Exposed for tests of the table format.
  static void SetLangDict(const std::string& csv, std::map<int, std::string>& langDict);

 private:
  static std::string GetTextAsset(const std::string& strLanguage, bool isCommon);
  inline static std::string language;
  inline static int generation = 0;
};

class EscapeTextManager : public eng::Component {
 public:
  static constexpr const char* SAVE_KEY_LANGUAGE = "selected_language";

  std::string currentLang;
  eng::Handle<OriginalManager> originalManager;
  std::string languageDir;

  void OnCreate() override;
  void SetLanguage(const std::string& language);
  void SetWebGLFont(eng::Text* text) {}

  template <class D>
  static void describe(D& d) {
    d.template base<eng::Component>();
  }

 private:
  void SaveSelectedLanguage(const std::string& lang);
  std::string LoadSelectedLanguage();
};

// The EscapeTextManager on the node tagged "TextManager", or null.
EscapeTextManager* FindTextManager();

class LocalizedText : public eng::Component {
 public:
  int textId = 0;
  bool ignoreFont = false;
  eng::Handle<EscapeTextManager> textManager;

  void OnCreate() override;
  void OnStart() override;

  template <class D>
  static void describe(D& d) {
    d.template base<eng::Component>();
    d.field("textId", &LocalizedText::textId);
    d.field("ignoreFont", &LocalizedText::ignoreFont);
  }
};

// Fills its node's text element with the stage's name from the tables
// (STAGE_NAME_TEXT_ID), or the stage's GameTitle where they have none.
class StageNameText : public eng::Component {
 public:
  void OnStart() override;
  template <class D>
  static void describe(D& d) {
    d.template base<eng::Component>();
  }
};

class HideWebGL : public eng::Component {
 public:
  void OnStart() override {}
  template <class D>
  static void describe(D& d) {
    d.template base<eng::Component>();
  }
};

class LanguageOpenButton : public eng::Component {
 public:
  eng::Handle<TitleManager> titleManager;
  void OnCreate() override;
  void OnClicked();
  template <class D>
  static void describe(D& d) {
    d.template base<eng::Component>();
    d.click("OnClicked", &LanguageOpenButton::OnClicked);
  }
};

class LanguageCloseButton : public eng::Component {
 public:
  eng::Handle<eng::Node> languageDialog;
  void OnClicked();
  template <class D>
  static void describe(D& d) {
    d.template base<eng::Component>();
    d.field("languageDialog", &LanguageCloseButton::languageDialog);
    d.click("OnClicked", &LanguageCloseButton::OnClicked);
  }
};

class LanguageButton : public eng::Component {
 public:
  std::string language;  // the platform's system-language name: "English", "Japanese", ...
  eng::Handle<EscapeTextManager> textManager;
  void OnCreate() override;
  void OnClicked();
  template <class D>
  static void describe(D& d) {
    d.template base<eng::Component>();
    d.field("language", &LanguageButton::language);
    d.click("OnClicked", &LanguageButton::OnClicked);
  }
};

}  // namespace game
