/*
 * Runs a room as a chain of gifts, each opening the next, from the opening animation to the
 * clearing of the stage. The use handlers save a gift and start an animation; OnAnimeEnd then
 * redraws or, when showEnding is set, clears the stage. UpdateScreen derives the picture, buttons
 * and balloons from saved state, so leaving and returning keeps the place in the chain. OnActivate
 * chooses between the opening, a replay of the ending and a plain redraw.
 */
#include "game/stages/egret/egret_01_01_manager.h"

#include "engine/engine.h"
#include "game/core/data_manager.h"
#include "game/core/save_store_manager.h"
#include "game/items/item_manager.h"
#include "game/rooms/tap_sound.h"
#include "game/stages/egret/egret_ids.h"
#include "game/ui/stage_clear.h"

namespace game {

using namespace egret;

void Egret_01_01_Manager::OnCreate() {
  if (eng::Node* n = eng::Engine::Get().FindWithTag("Original")) originalManager.Reset(n->GetComponent<OriginalManager>());
}

std::string Egret_01_01_Manager::Validate() const {
  if (useStandParam.UsedFlag == LogicFlags::None)
    return "useStandParam needs a UsedFlag: the stand gives its item back, so without one its hot spot "
           "returns after the ending and the stage could be cleared again";
  return BaseRoomManager::Validate();
}

void Egret_01_01_Manager::OnActivate() {
  // Reset on each entry; a true left over would make the end of an ordinary animation clear the
  // stage.
  showEnding = false;
  if (!DataManager::Instance().IsClearFlag(kOpeningSeen)) {
    StartSequence(DoAnimation(animeOpeningParam));  // its first frame replaces the picture
  } else if (WasItemUsed(useStandParam) && !clearRecorded()) {
    // The seal was given but the ending never finished (the app was closed
    // during it): play it again so the stage can still be cleared.
    showEnding = true;
    StartSequence(DoAnimation(useStandParam.AnimeParamList));
  } else {
    UpdateScreen();
  }
  // Added after the branches, so the buttons work whichever way the room was entered.
  AddClickHandler(useCrayParam.UseButton.Get(), &Egret_01_01_Manager::UseCray);
  AddClickHandler(useHeraParam.UseButton.Get(), &Egret_01_01_Manager::UseHara);
  AddClickHandler(usePenParam.UseButton.Get(), &Egret_01_01_Manager::UsePen);
  AddClickHandler(useColor2Param.UseButton.Get(), &Egret_01_01_Manager::UseColor2);
  AddClickHandler(useStandParam.UseButton.Get(), &Egret_01_01_Manager::UseStand);
}

void Egret_01_01_Manager::OnDeactivate() {
  RemoveClickHandler(useCrayParam.UseButton.Get(), &Egret_01_01_Manager::UseCray);
  RemoveClickHandler(useHeraParam.UseButton.Get(), &Egret_01_01_Manager::UseHara);
  RemoveClickHandler(usePenParam.UseButton.Get(), &Egret_01_01_Manager::UsePen);
  RemoveClickHandler(useColor2Param.UseButton.Get(), &Egret_01_01_Manager::UseColor2);
  RemoveClickHandler(useStandParam.UseButton.Get(), &Egret_01_01_Manager::UseStand);
}

bool Egret_01_01_Manager::clearRecorded() const {
  const OriginalManager* original = originalManager.Get();
  // Without an OriginalManager there is no title to look up, so this answers true and the ending
  // is not replayed.
  return !original || SaveStoreManager::Load<bool>(original->GameTitle(), COLLECTION_FILE, false);
}

void Egret_01_01_Manager::UseCray(EventButton* eventButton) { ClickUseButton(useCrayParam, eventButton); }

void Egret_01_01_Manager::UseHara(EventButton* eventButton) { ClickUseButton(useHeraParam, eventButton); }

void Egret_01_01_Manager::UseColor2(EventButton* eventButton) { ClickUseButton(useColor2Param, eventButton); }

// The brush and the white, in either order; the second one starts her
// painting.
void Egret_01_01_Manager::UsePen(EventButton* eventButton) {
  ItemManager& items = ItemManager::Instance();
  const ItemTypes selected = items.GetSelectedItem();
  if (selected != kBrush && selected != kWhitePaint) return;
  PlayTapSound(eventButton);
  items.RemoveItem(selected);
  const DataManager& data = DataManager::Instance();
  // Checked after the removal so that the item just given counts: with the brush already used,
  // giving the white makes both true.
  if (data.UsedItem(kBrush) && data.UsedItem(kWhitePaint)) {
    PlayTapSound(eventButton);
    StartSequence(DoAnimation(usePenParam.AnimeParamList));
  } else {
    UpdateScreen();
  }
}

// The seal comes back to the player once she has used it.
void Egret_01_01_Manager::UseStand(EventButton* eventButton) {
  SaveStoreManager::Batch batch;  // the use and the seal's return in one write
  // A refused use stops here, before anything is handed back or the ending begins.
  if (!UsedItem(useStandParam)) return;
  PlayTapSound(eventButton);
  showEnding = true;
  ItemManager::Instance().AddItem(useStandParam.ItemType);
  StartSequence(DoAnimation(useStandParam.AnimeParamList));
}

void Egret_01_01_Manager::OnAnimeStart() {
  // Loops over addresses so that the handles are not copied. The balloons stay hidden through the
  // ending, which finishes without a redraw.
  for (const auto* balloon : {&balloonCray, &balloonHera, &balloonPen, &balloonColor1, &balloonColor2, &balloonStand})
    SetShown(*balloon, false);
}

void Egret_01_01_Manager::OnAnimeEnd() {
  DataManager& data = DataManager::Instance();
  // Saved at the end, not the start, so an opening cut short plays again on the next visit.
  if (!data.IsClearFlag(kOpeningSeen)) data.SaveFlagStatus(kOpeningSeen, LogicStatus::Clear);
  if (!showEnding) {
    UpdateScreen();
    return;
  }
  ClearStage(originalManager.Get());
}

void Egret_01_01_Manager::UpdateScreen() {
  const DataManager& data = DataManager::Instance();
  const bool a = WasItemUsed(useCrayParam);
  const bool b = WasItemUsed(useHeraParam);
  const bool c = data.UsedItem(kBiscuit);
  const bool d = data.UsedItem(kBrush);
  const bool e = data.UsedItem(kWhitePaint);
  const bool f = WasItemUsed(useColor2Param);
  const bool g = WasItemUsed(useStandParam);
  const bool h = data.IsClearFlag(kMouseFed);
  // The furthest stage wins, read from left to right. With a, b and d true but c and e false, the
  // picture is cSprite; once e is true too it is eSprite, whether or not the biscuit was used.
  const eng::Sprite& picture = f ? fSprite : d && e ? eSprite : c ? dSprite : b ? cSprite : a ? bSprite : aSprite;
  SetRoomSprite(picture);
  SetShown(useCrayParam.UseButton, !a);
  SetShown(balloonCray, !a);
  SetShown(useHeraParam.UseButton, a && !b);
  SetShown(balloonHera, a && !b);
  // One button takes both items, so it stays until both are used, while each balloon goes with its
  // own item: after the brush alone, balloonPen is hidden and balloonColor1 remains.
  SetShown(usePenParam.UseButton, b && !(d && e));
  SetShown(balloonPen, b && !d);
  SetShown(balloonColor1, b && !e);
  // Follows the mouse's flag and not the brush or the white, so it can outlast both gifts.
  SetShown(zoomFoot, b && !h);
  SetShown(useColor2Param.UseButton, d && e && !f);
  SetShown(balloonColor2, d && e && !f);
  SetShown(zoomPallet, d && e && !f);
  // Goes by the recorded use, since the item itself is back in the inventory by then.
  SetShown(useStandParam.UseButton, f && !g);
  SetShown(balloonStand, f && !g);
}

ESCAPE_COMPONENT(Egret_01_01_Manager);

}  // namespace game
