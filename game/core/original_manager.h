// The stage settings on the node tagged "Original": save file, language
// folder, title and hint selector.
#pragma once

#include <string>
#include <vector>

#include "engine/component.h"

namespace game {

class OriginalManager : public eng::Component {
 public:
  const std::string& SaveDataDir() const { return saveDataDir; }
  const std::string& LanguageDir() const { return languageDir; }
  const std::string& GameTitle() const { return gameTitle; }

  // Text ids of the hint for the current progress and, when there is one,
  // of its answer. Never empty. Reads progress, changes nothing.
  virtual std::vector<int> showHintMessage() = 0;
  // Every result showHintMessage can give, for the checks that lay each hint
  // page out; empty when the stage does not say.
  virtual std::vector<std::vector<int>> HintResults() const { return {}; }

  // The component on the node tagged "Original", or null.
  static OriginalManager* Find();
  // The same within a tree that is not in a scene yet (scene checks at
  // load): a shown node tagged "Original" under root, or root itself.
  static OriginalManager* FindIn(eng::Node& root);

  // A save file name the store would refuse means a stage that never saves.
  std::string Validate() const override;

  template <class D>
  static void describe(D& d) {
    d.template base<eng::Component>();
    d.field("saveDataDir", &OriginalManager::saveDataDir);
    d.field("languageDir", &OriginalManager::languageDir);
    d.field("gameTitle", &OriginalManager::gameTitle);
  }

 protected:
  std::string saveDataDir;
  std::string languageDir;
  std::string gameTitle;
};

// Settings of a stage whose hint never changes (test stages, demos).
class FixedHintOriginalManager : public OriginalManager {
 public:
  std::vector<int> hintIds{1};
  std::vector<int> showHintMessage() override;
  std::vector<std::vector<int>> HintResults() const override { return {hintIds.empty() ? std::vector<int>{0} : hintIds}; }

  template <class D>
  static void describe(D& d) {
    d.template base<OriginalManager>();
    d.field("hintIds", &FixedHintOriginalManager::hintIds);
  }
};

}  // namespace game
