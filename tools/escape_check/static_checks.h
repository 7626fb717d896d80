// Checks of a stage scene's content that need no play: references, pictures,
// sounds, the room graph, item pictures, texts, dials and required items.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/node.h"
#include "tools/escape_check/check.h"
#include "tools/escape_check/report.h"

namespace escape_check {

// What exploration learnt that the content checks use.
struct PlayFacts {
  bool ran = false;
  std::set<int> itemsGot;       // items that some reached state holds or has used
  std::set<int> hintIds;        // every id the hint selector returned
};

class StaticChecker {
 public:
  explicit StaticChecker(const Options& options);
  ~StaticChecker();

  // Builds the scene without running any hook and checks its structure.
  // False when the scene does not load (reported); nothing else can run then.
  bool Run(Report& report);
  // Checks that need the list of everything the stage gives and shows:
  // required items, item pictures, texts. Play facts complete what scene data
  // and the stage's StageContent say.
  void Finish(const PlayFacts& facts, Report& report);
  // After Finish: the shipped languages in which a text id has no text
  // (empty when the scene shows no text at all).
  std::vector<std::string> MissingText(int id) const;
  // ItemManager.itemImages of the scene, by item number.
  const std::vector<std::string>& ItemImages() const { return itemImages_; }
  // The stage's title (its OriginalManager's), or "".
  const std::string& GameTitle() const { return gameTitle_; }

 private:
  struct Item {
    int id;
    std::string where;
  };
  void collect();
  void checkSaving(Report& report);
  void checkRooms(Report& report);
  void checkSprites(Report& report);
  void checkSounds(Report& report);
  void checkPuzzles(Report& report);
  void checkRequired(Report& report);
  void checkItemPictures(Report& report, const PlayFacts& facts);
  void checkTexts(Report& report, const PlayFacts& facts);
  eng::Node* byPath(const std::string& path) const;

  const Options& options_;
  std::vector<std::unique_ptr<eng::Node>> roots_;
  std::map<std::string, eng::Node*> nodes_;
  std::vector<Item> mentioned_;  // every item named in scene data
  std::vector<Item> given_;
  std::vector<Item> required_;
  std::vector<Item> codeGiven_;
  std::map<int, std::string> textIds_;  // id -> where it is shown
  std::map<std::string, std::string> sprites_;  // path -> first field using it
  std::map<std::string, std::string> sounds_;   // name -> first field using it
  std::set<std::filesystem::path> checkedArt_;
  std::vector<std::string> itemImages_;
  bool hasItemManager_ = false;
  bool showsText_ = false;
  std::string languageDir_;
  std::string gameTitle_;
  struct Tables {
    std::map<int, std::string> common, stage;
  };
  std::map<std::string, Tables> tables_;  // by language, the tables that loaded
  bool noLanguages_ = false;
};

}  // namespace escape_check
