#include "game/stages/lark/lark_03_02_01_01_01_manager.h"

#include "engine/engine.h"
#include "engine/node.h"
#include "game/core/data_manager.h"
#include "game/core/save_store_manager.h"
#include "game/core/sound_manager.h"
#include "game/items/item_manager.h"
#include "game/rooms/tap_sound.h"
#include "game/ui/game_manager.h"

namespace game {

namespace {
constexpr ItemTypes kDoorKey = Item(25);
}

void Lark_03_02_01_01_01_Manager::OnCreate() {
  if (eng::Node* n = eng::Engine::Get().FindWithTag("Original")) originalManager.Reset(n->GetComponent<OriginalManager>());
}

void Lark_03_02_01_01_01_Manager::OnActivate() {
  endingAfterAnime = false;
  UseAfterTalkManager::OnActivate();
  // The millet was eaten but the ending never finished (the app was closed
  // during it): play it again so the stage can still be cleared.
  if (WasItemUsed(useParam) && !(DataManager::Instance().GotItem(kDoorKey) && recorded())) {
    endingAfterAnime = true;
    StartSequence(DoAnimation(useParam.AnimeParamList));
  }
}

bool Lark_03_02_01_01_01_Manager::recorded() const {
  const OriginalManager* original = originalManager.Get();
  return !original || SaveStoreManager::Load<bool>(original->GameTitle(), COLLECTION_FILE, false);
}

void Lark_03_02_01_01_01_Manager::UseItem(EventButton* eventButton) {
  if (!UsedItem(useParam)) return;
  endingAfterAnime = true;
  PlayTapSound(eventButton);
  StartSequence(DoAnimation(useParam.AnimeParamList));
}

void Lark_03_02_01_01_01_Manager::OnAnimeEnd() {
  if (!endingAfterAnime) {
    UseAfterTalkManager::UpdateScreen();
    return;
  }
  SoundManager::Play("correct");
  // Given once: an ending played again after an interruption finds it given.
  if (!DataManager::Instance().GotItem(kDoorKey)) ItemManager::Instance().AddItem(kDoorKey);
  if (OriginalManager* original = originalManager.Get())
    SaveStoreManager::Save(original->GameTitle(), true, COLLECTION_FILE);
  GameManager::Instance().ShowClearDialog();
}

ESCAPE_COMPONENT(Lark_03_02_01_01_01_Manager);

}  // namespace game
