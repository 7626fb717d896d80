// The game view: its two UI groups, the five dialogs, the input block around
// frame animations, and entering the game.
#pragma once

#include <set>
#include <string>

#include "engine/object.h"
#include "engine/sequence.h"
#include "engine/ui.h"
#include "game/core/enums.h"
#include "game/core/scene_singleton.h"
#include "game/rooms/anime_parameter.h"

namespace game {

class ItemDialog;

// The banner advertisement strip at the bottom of every screen: one height,
// kept free by the game view (its node "BannerArea" has this rectangle).
inline constexpr float BANNER_WIDTH = 720.0f;
inline constexpr float BANNER_HEIGHT = 100.0f;
inline constexpr float BANNER_CENTRE_Y = -590.0f;

class GameManager : public SceneSingleton<GameManager> {
 public:
  eng::Handle<eng::Node> game;
  eng::Handle<eng::Node> commonUI;
  eng::Handle<eng::Node> itemUI;
  eng::Handle<eng::PanelGroup> gameCanvasGroup;
  eng::Handle<eng::PanelGroup> itemDialogCanvasGroup;
  eng::Handle<eng::Node> itemDialog;
  eng::Handle<eng::Node> hintDialog;
  eng::Handle<eng::Node> clearDialog;
  eng::Handle<eng::Node> reviewDialog;
  eng::Handle<eng::Node> helpDialog;

  void OnCreate() override;

  bool IsGameActive() const;
  void ShowGame();
  void HideGame();
  void ShowUI();
  void HideUI();
  void ShowItemDialog(ItemTypes itemType);
  void HideItemDialog();
  void ShowHintDialog();
  void HideHintDialog();
  void ShowClearDialog();
  void HideClearDialog();
  void ShowReviewDialog();
  void HideReviewDialog();
  void ShowHelpDialog();
  void HideHelpDialog();
  // Frame animation on image with the game UI blocked for its whole length.
  // The list is copied, so the caller's list may change meanwhile.
  eng::Sequence DoAnime(eng::Image* image, AnimeParameterList animeList);
  // The close-up component of itemDialog (a stage's subclass when it adds
  // one), or null.
  ItemDialog* GetItemDialog() const;

  template <class D>
  static void describe(D& d) {
    d.template base<SceneSingleton<GameManager>>();
    d.field("game", &GameManager::game);
    d.field("commonUI", &GameManager::commonUI);
    d.field("itemUI", &GameManager::itemUI);
    d.field("gameCanvasGroup", &GameManager::gameCanvasGroup);
    d.field("itemDialogCanvasGroup", &GameManager::itemDialogCanvasGroup);
    d.field("itemDialog", &GameManager::itemDialog);
    d.field("hintDialog", &GameManager::hintDialog);
    d.field("clearDialog", &GameManager::clearDialog);
    d.field("reviewDialog", &GameManager::reviewDialog);
    d.field("helpDialog", &GameManager::helpDialog);
  }

 private:
  void show(const eng::Handle<eng::Node>& node, bool shown, const char* what);
  void interactable(const eng::Handle<eng::PanelGroup>& group, bool on, const char* what);
  void missing(const char* what);

  std::set<std::string> reported_;  // missing parts, logged once each
};

}  // namespace game
