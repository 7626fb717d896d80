/*
 * Builds the stage list by reading the scenes of the build list as data, and looks up a stage's
 * display name. FindStages passes each build entry to readSettings, which finds the tagged node in
 * the parsed file and builds just that node to copy its settings. A scene without such settings is
 * skipped silently, while one that throws is logged. StageName parses a table into a map of its
 * own, so the tables TextManager holds stay as they are.
 */
#include "game/ui/stage_list.h"

#include <filesystem>
#include <map>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/scene_loader.h"
#include "engine/scene_manager.h"
#include "engine/text_resources.h"
#include "game/core/original_manager.h"
#include "game/ui/text_manager.h"

namespace game {

namespace {

// The root node tagged "Original" as written in the scene file, or null.
const eng::SceneValue* originalNode(const eng::SceneValue& doc) {
  const eng::SceneValue* nodes = doc.Find("nodes");
  if (!nodes || !nodes->IsSequence()) return nullptr;
  for (const eng::SceneValue& n : nodes->items) {
    const eng::SceneValue* tag = n.IsMapping() ? n.Find("tag") : nullptr;
    if (tag && tag->IsScalar() && tag->scalar == "Original") return &n;
  }
  return nullptr;
}

// The settings exactly as a load of the scene sets them: the Original node
// is built on its own (no hook runs), the rest of the scene is not.
bool readSettings(const eng::SceneLoader& loader, const std::string& file, StageEntry& out) {
  // The pointer from originalNode leads into doc, so doc has to stay alive until the node is
  // copied into the list.
  const eng::SceneValue doc = loader.ReadFile(file);
  const eng::SceneValue* original = originalNode(doc);
  if (!original) return false;
  // The loader builds from a scene document, so the node is wrapped in one: a mapping whose
  // "nodes" sequence has a single item.
  eng::SceneValue single;
  single.kind = eng::SceneValue::Kind::Mapping;
  eng::SceneValue list;
  list.kind = eng::SceneValue::Kind::Sequence;
  list.items.push_back(*original);
  single.entries.emplace_back("nodes", std::move(list));
  const auto roots = loader.Build(single, file);
  const OriginalManager* settings = roots.empty() ? nullptr : roots.front()->GetComponent<OriginalManager>();
  if (!settings) return false;
  out.saveDataDir = settings->SaveDataDir();
  out.languageDir = settings->LanguageDir();
  out.gameTitle = settings->GameTitle();
  return true;
}

bool spriteExists(const std::filesystem::path& root, const std::string& sprite) {
  return std::filesystem::exists(root / "sprites" / (sprite + ".svg")) ||
         std::filesystem::exists(root / "sprites" / (sprite + ".png"));
}

}  // namespace

std::vector<StageEntry> FindStages() {
  eng::Engine& engine = eng::Engine::Get();
  const eng::SceneLoader loader(engine.AssetRoot());
  const auto& builds = engine.Scenes().BuildList();
  std::vector<StageEntry> stages;
  for (int i = 0; i < static_cast<int>(builds.size()); ++i) {
    StageEntry e;
    // The position in the build list, not in the result: if scene 0 has no settings and scene 1
    // has, the first stage returned carries index 1.
    e.buildIndex = i;
    e.scene = builds[i];
    try {
      if (!readSettings(loader, e.scene, e)) continue;
    } catch (const std::exception& err) {
      eng::LogInfo("stage list: {} left out: {}", e.scene, err.what());
      continue;
    }
    const std::string picture = std::filesystem::path(e.scene).stem().string() + "/card";
    if (spriteExists(engine.AssetRoot(), picture)) e.cardPicture = picture;
    stages.push_back(std::move(e));
  }
  return stages;
}

std::string StageName(const StageEntry& stage, const std::string& language) {
  eng::TextResources& texts = eng::Engine::Get().Texts();
  const std::string dir = "LocalizeText/" + stage.languageDir + "/";
  std::optional<std::string> table;
  if (TextManager::IsPlainLanguageName(language)) table = texts.Read(dir + language);
  // English stands in for a missing table, not for a missing line: a table that was read but lacks
  // the name leads to gameTitle.
  if (!table) table = texts.Read(dir + "English");
  if (table) {
    std::map<int, std::string> dict;
    try {
      TextManager::SetLangDict(*table, dict);
    } catch (const TextTableError& err) {
      // The lines before a bad one are kept, as in the stage itself.
      eng::LogInfo("stage list: table of {}: {}", stage.scene, err.what());
    }
    if (auto it = dict.find(STAGE_NAME_TEXT_ID); it != dict.end() && !it->second.empty()) return it->second;
  }
  return stage.gameTitle;
}

}  // namespace game
