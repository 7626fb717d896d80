/*
 * Loads the text tables and carries the language choice. EscapeTextManager works out the stage's
 * folder and the language in OnCreate, and SetLanguage saves the choice and has TextManager load
 * the tables. Text elements read those tables once, in OnStart. A language button therefore
 * switches the tables first and then reloads the scene behind a fade, which fills the elements
 * again.
 */
#include "game/ui/text_manager.h"

#include "engine/engine.h"
#include "engine/platform.h"
#include "engine/scene_manager.h"
#include "engine/text_resources.h"
#include "game/core/original_manager.h"
#include "game/core/save_store_manager.h"
#include "game/core/sound_manager.h"
#include "game/ui/screen_fader.h"
#include "game/ui/stage_list.h"
#include "game/ui/title_manager.h"

namespace game {

bool TextManager::IsPlainLanguageName(const std::string& language) {
  // Two dots are refused anywhere, even inside a name such as "a..b".
  if (language.empty() || language.find("..") != std::string::npos) return false;
  // The bytes are taken as unsigned: where char is signed, a UTF-8 byte from 0x80 up would be
  // negative and fail the c < 0x20 test.
  for (unsigned char c : language)
    if (c == '/' || c == '\\' || c < 0x20 || c == 0x7f) return false;
  return true;
}

void TextManager::Init(const std::string& strLanguage) {
  language = strLanguage;
  // Counted before the tables are read, so the count has moved on even when GetTextAsset throws.
  ++generation;
  SetLangDict(GetTextAsset(strLanguage, false), dict);
  SetLangDict(GetTextAsset(strLanguage, true), commonDict);
}

void TextManager::InitCommon(const std::string& strLanguage) {
  language = strLanguage;
  ++generation;
  // Otherwise Get would still find the texts of the stage loaded before.
  dict.clear();
  SetLangDict(GetTextAsset(strLanguage, true), commonDict);
}

std::string TextManager::GetTextAsset(const std::string& strLanguage, bool isCommon) {
  const std::string& dir = isCommon ? commonLangDir : langDir;
  eng::TextResources& texts = eng::Engine::Get().Texts();
  // A name that is not plain never reaches a path: it counts as a language
  // without tables.
  std::optional<std::string> text;
  if (IsPlainLanguageName(strLanguage)) text = texts.Read(dir + strLanguage);
  // The stage table and the common table fall back to English separately, so one can be in the
  // chosen language and the other in English.
  if (!text) text = texts.Read(dir + "English");
  if (!text) throw TextTableError("The langage file is not found.");
  return *text;
}

void TextManager::SetLangDict(const std::string& csv, std::map<int, std::string>& langDict) {
  ReadTextTable(csv, langDict);
}

std::string TextManager::Get(int key) {
  // The common table is asked first, so it wins when both tables have the same id.
  if (auto it = commonDict.find(key); it != commonDict.end()) return it->second;
  if (auto it = dict.find(key); it != dict.end()) return it->second;
  return {};
}

std::string TextManager::GetOr(int key, std::string fallback) {
  std::string t = Get(key);
  // An entry that is present but empty counts as lacking too.
  return t.empty() ? fallback : t;
}

// --- EscapeTextManager --------------------------------------------------------

EscapeTextManager* FindTextManager() {
  eng::Node* n = eng::Engine::Get().FindWithTag("TextManager");
  return n ? n->GetComponent<EscapeTextManager>() : nullptr;
}

void EscapeTextManager::OnCreate() {
  originalManager.Reset(OriginalManager::Find());
  languageDir = originalManager ? originalManager->LanguageDir() : std::string();
  // Has to be set before SetLanguage, whose table load reads langDir. Without stage settings the
  // folder part is empty, but then InitCommon loads only the common table.
  TextManager::langDir = "LocalizeText/" + languageDir + "/";
  currentLang = LoadSelectedLanguage();
  // SetLanguage saves the result, so the system language decides only while no choice is stored.
  if (currentLang.empty())
    currentLang = eng::Engine::Get().GetPlatform().SystemLanguage() == "Japanese" ? "Japanese" : "English";
  SetLanguage(currentLang);
}

void EscapeTextManager::SetLanguage(const std::string& language) {
  SaveSelectedLanguage(language);
  if (originalManager)
    TextManager::Init(language);
  else
    TextManager::InitCommon(language);
}

void EscapeTextManager::SaveSelectedLanguage(const std::string& lang) {
  // The same constant serves as key and as file name, and LoadSelectedLanguage must use the same
  // pair.
  SaveStoreManager::Save(SAVE_KEY_LANGUAGE, lang, SAVE_KEY_LANGUAGE);
}

std::string EscapeTextManager::LoadSelectedLanguage() {
  return SaveStoreManager::Load<std::string>(SAVE_KEY_LANGUAGE, SAVE_KEY_LANGUAGE, "");
}

// --- LocalizedText and the language buttons ---------------------------------------

void LocalizedText::OnCreate() { textManager.Reset(FindTextManager()); }

void LocalizedText::OnStart() {
  if (auto* t = GetNode().GetComponent<eng::Text>()) t->text = TextManager::Get(textId);
}

void StageNameText::OnStart() {
  auto* t = GetNode().GetComponent<eng::Text>();
  if (!t) return;
  std::string name = TextManager::Get(STAGE_NAME_TEXT_ID);
  if (name.empty())
    if (OriginalManager* o = OriginalManager::Find()) name = o->GameTitle();
  // With neither a table entry nor a title, the text written in the scene stays.
  if (!name.empty()) t->text = name;
}

void LanguageOpenButton::OnCreate() { titleManager.Reset(FindTitleManager()); }

void LanguageOpenButton::OnClicked() {
  SoundManager::Play("button");
  if (TitleManager* t = titleManager.Get()) t->ShowLanguageDialog();
}

void LanguageCloseButton::OnClicked() {
  SoundManager::Play("cancel");
  if (eng::Node* n = languageDialog.Get()) n->SetActive(false);
}

void LanguageButton::OnCreate() { textManager.Reset(FindTextManager()); }

void LanguageButton::OnClicked() {
  SoundManager::Play("button");
  if (EscapeTextManager* tm = textManager.Get()) tm->SetLanguage(language);
  FadeOutThen([] {
    eng::SceneManager& scenes = eng::Engine::Get().Scenes();
    // A scene without a build index cannot be loaded by number, so the active scene is reloaded
    // instead.
    if (const int index = scenes.ActiveBuildIndex(); index >= 0)
      scenes.Load(index);
    else
      scenes.ReloadActive();
  });
}

ESCAPE_COMPONENT(EscapeTextManager);
ESCAPE_COMPONENT(LocalizedText);
ESCAPE_COMPONENT(StageNameText);
ESCAPE_COMPONENT(HideWebGL);
ESCAPE_COMPONENT(LanguageOpenButton);
ESCAPE_COMPONENT(LanguageCloseButton);
ESCAPE_COMPONENT(LanguageButton);

}  // namespace game
