/*
 * Fills the cards once, in OnStart, by pairing card i with stage i from FindStages. Stage names
 * are read from each stage's own tables in TextManager's current language, while the locked label
 * comes from the tables TextManager holds, so the language has to be set before this runs.
 */
#include "game/ui/stage_select_grid.h"

#include "engine/log.h"
#include "engine/node.h"
#include "game/ui/app_flow.h"
#include "game/ui/stage_list.h"
#include "game/ui/text_manager.h"

namespace game {

namespace {

// Null when the child or its component is missing, so a card may leave parts out.
template <class T>
T* childElement(eng::Node& card, const char* name) {
  eng::Node* n = card.Child(name);
  return n ? n->GetComponent<T>() : nullptr;
}

void setShown(eng::Node& card, const char* name, bool shown) {
  if (eng::Node* n = card.Child(name)) n->SetActive(shown);
}

}  // namespace

void StageSelectGrid::OnStart() {
  const std::vector<StageEntry> stages = FindStages();
  if (stages.size() > cards.size())
    eng::LogInfo("stage select: {} stages but {} cards; the last ones have no card", stages.size(), cards.size());
  const std::string& language = TextManager::Language();
  for (std::size_t i = 0; i < cards.size(); ++i) {
    eng::Node* card = cards[i].Get();
    if (!card) continue;
    auto* button = card->GetComponent<StageSelectButton>();
    auto* background = card->GetComponent<eng::Image>();
    auto* label = button ? button->titleText.Get() : nullptr;
    if (i < stages.size()) {
      const StageEntry& stage = stages[i];
      if (background) background->sprite = openSprite;
      if (label) label->text = StageName(stage, language);
      auto* picture = childElement<eng::Image>(*card, "Picture");
      if (picture && !stage.cardPicture.empty()) picture->sprite.path = stage.cardPicture;
      // Without a card picture the child is hidden, so an image set in the scene does not show
      // through.
      setShown(*card, "Picture", picture && !stage.cardPicture.empty());
      setShown(*card, "Mark", true);
      if (button) {
        button->sceneIndex = stage.buildIndex;
        button->titleKey = stage.gameTitle;
        // Comes after titleKey is set, because the mark is kept under that title.
        button->ShowMark();
      }
    } else {
      if (background) background->sprite = lockedSprite;
      if (label) label->text = TextManager::Get(lockedTextId);
      setShown(*card, "Picture", false);
      setShown(*card, "Mark", false);
      if (button) {
        // No build index is negative, so the locked card's button points at no scene.
        button->sceneIndex = -1;
        button->titleKey.clear();
      }
    }
  }
}

ESCAPE_COMPONENT(StageSelectGrid);

}  // namespace game
