/*
 * Switches the parts of the game view on and off through handles that the scene fills in; a part
 * the scene lacks is logged once and skipped. ShowGame is the way in: it shows the view, closes
 * the dialogs, resets input and items and then starts the room. The item dialog and the animation
 * block both work on commonUI and gameCanvasGroup. Nothing counts these requests, so the last call
 * decides what is shown and what takes input.
 */
#include "game/ui/game_manager.h"

#include "engine/log.h"
#include "engine/node.h"
#include "game/core/data_manager.h"
#include "game/core/sound_manager.h"
#include "game/items/item_dialog.h"
#include "game/items/item_manager.h"
#include "game/rooms/room_manager.h"

namespace game {

void GameManager::OnCreate() {
  // Set before the base OnCreate runs, so that it already finds the value false.
  dontDestroyObject = false;
  SceneSingleton<GameManager>::OnCreate();
}

void GameManager::missing(const char* what) {
  // insert() reports true in second only when the name is new, so repeated calls for one part log
  // a single line.
  if (reported_.insert(what).second) eng::LogInfo("GameManager: no {} in this scene; skipped", what);
}

void GameManager::show(const eng::Handle<eng::Node>& node, bool shown, const char* what) {
  if (eng::Node* n = node.Get())
    n->SetActive(shown);
  else
    missing(what);
}

void GameManager::interactable(const eng::Handle<eng::PanelGroup>& group, bool on, const char* what) {
  if (eng::PanelGroup* g = group.Get())
    g->interactable = on;
  else
    missing(what);
}

ItemDialog* GameManager::GetItemDialog() const {
  eng::Node* n = itemDialog.Get();
  if (!n) return nullptr;
  // A stage adds its own close-up subclass over the prefab's: the last one
  // on the node is the one in use.
  ItemDialog* last = nullptr;
  for (auto& c : n->Components())
    if (auto* d = dynamic_cast<ItemDialog*>(c.get()); d && d->IsAlive()) last = d;
  return last;
}

// Tests the whole parent chain, so the game also counts as inactive when a node above it is
// hidden.
bool GameManager::IsGameActive() const {
  eng::Node* n = game.Get();
  return n && n->ActiveInHierarchy();
}

void GameManager::ShowGame() {
  show(game, true, "game");
  ShowUI();
  HideItemDialog();
  HideHintDialog();
  HideClearDialog();
  HideReviewDialog();
  HideHelpDialog();
  DataManager::Instance().ResetInput();
  ItemManager::Instance().ResetItemButtons();
  // Comes last, when the view is shown, the dialogs are closed and the input and item states are
  // reset.
  RoomManager::Instance().InitRoom();
}

void GameManager::HideGame() {
  show(game, false, "game");
  RoomManager::Instance().MoveTitle();
}

void GameManager::ShowUI() {
  show(commonUI, true, "commonUI");
  show(itemUI, true, "itemUI");
  interactable(gameCanvasGroup, true, "gameCanvasGroup");
  interactable(itemDialogCanvasGroup, true, "itemDialogCanvasGroup");
}

void GameManager::HideUI() {
  show(commonUI, false, "commonUI");
  show(itemUI, false, "itemUI");
  interactable(gameCanvasGroup, false, "gameCanvasGroup");
  interactable(itemDialogCanvasGroup, false, "itemDialogCanvasGroup");
}

// The item type is set before the node is shown, so a close-up that was hidden has its item by the
// time it activates. itemUI and itemDialogCanvasGroup are left as they are.
void GameManager::ShowItemDialog(ItemTypes itemType) {
  if (ItemDialog* dialog = GetItemDialog())
    dialog->SetItemType(itemType);
  else
    missing("ItemDialog component");
  show(itemDialog, true, "itemDialog");
  show(commonUI, false, "commonUI");
  interactable(gameCanvasGroup, false, "gameCanvasGroup");
}

// Also runs when no dialog was open, as in ShowGame. It turns commonUI and the game's input back
// on unconditionally, so a call during DoAnime would end its block early.
void GameManager::HideItemDialog() {
  show(itemDialog, false, "itemDialog");
  ItemManager::Instance().ResetItemStatus();
  show(commonUI, true, "commonUI");
  interactable(gameCanvasGroup, true, "gameCanvasGroup");
}

void GameManager::ShowHintDialog() { show(hintDialog, true, "hintDialog"); }
void GameManager::HideHintDialog() { show(hintDialog, false, "hintDialog"); }
void GameManager::ShowClearDialog() { show(clearDialog, true, "clearDialog"); }
void GameManager::HideClearDialog() { show(clearDialog, false, "clearDialog"); }
void GameManager::ShowReviewDialog() { show(reviewDialog, true, "reviewDialog"); }
void GameManager::HideReviewDialog() { show(reviewDialog, false, "reviewDialog"); }
void GameManager::ShowHelpDialog() { show(helpDialog, true, "helpDialog"); }
void GameManager::HideHelpDialog() { show(helpDialog, false, "helpDialog"); }

eng::Sequence GameManager::DoAnime(eng::Image* image, AnimeParameterList animeList) {
  // Returns before HideUI, so an empty list does not make the UI flicker.
  if (animeList.Empty()) co_return;
  // The image can be destroyed during a wait. The handle then gives null, and the sounds and
  // timing run on to ShowUI without a picture.
  const eng::Handle<eng::Image> target(image);
  HideUI();
  for (const AnimeParameter& frame : animeList) {
    SoundManager::Play(frame.Sound);
    if (eng::Image* img = target.Get()) img->sprite = frame.AnimeSprite;
    co_await eng::Wait(frame.Duration);
  }
  ShowUI();
}

ESCAPE_COMPONENT(GameManager);

}  // namespace game
