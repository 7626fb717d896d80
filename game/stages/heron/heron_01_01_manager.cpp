/*
 * Walks the heron through five gifts whose progress is read back from the used items, with no step
 * counter of its own. A tap goes to its Use method, which starts the gift's frames; OnAnimeStart
 * clears the balloons and OnAnimeEnd redraws the room for the next step. The opening runs through
 * the same two hooks, so both must work for either case.
 */
#include "game/stages/heron/heron_01_01_manager.h"

#include "game/core/data_manager.h"
#include "game/items/item_manager.h"
#include "game/rooms/tap_sound.h"

namespace game {

namespace {
constexpr LogicFlags kOpeningSeen = Flag(1);
constexpr ItemTypes kDrawing = Item(13);
}  // namespace

std::string Heron_01_01_Manager::Validate() const {
  // UseDonuts has no balloon, so four are required for five gifts.
  if (!balloonCandy.Get() || !balloonIce.Get() || !balloonSweet.Get() || !balloonCake.Get())
    return "balloonCandy, balloonIce, balloonSweet and balloonCake must all be set";
  return BaseRoomManager::Validate();
}

void Heron_01_01_Manager::OnActivate() {
  // Only one branch draws the room: during the opening the redraw waits for OnAnimeEnd, so no gift
  // button or balloon is set up over its frames.
  if (DataManager::Instance().IsClearFlag(kOpeningSeen))
    UpdateScreen();
  else
    StartSequence(DoAnimation(animeOpeningParam));
  AddClickHandler(useCandyParam.UseButton.Get(), &Heron_01_01_Manager::UseCandy);
  AddClickHandler(useIceParam.UseButton.Get(), &Heron_01_01_Manager::UseIce);
  AddClickHandler(useDonutsParam.UseButton.Get(), &Heron_01_01_Manager::UseDonuts);
  AddClickHandler(useSweetParam.UseButton.Get(), &Heron_01_01_Manager::UseSweet);
  AddClickHandler(useCakeParam.UseButton.Get(), &Heron_01_01_Manager::UseCake);
}

// Must mirror the pairs added in OnActivate; a handler left out here would stay attached after the
// room is left.
void Heron_01_01_Manager::OnDeactivate() {
  RemoveClickHandler(useCandyParam.UseButton.Get(), &Heron_01_01_Manager::UseCandy);
  RemoveClickHandler(useIceParam.UseButton.Get(), &Heron_01_01_Manager::UseIce);
  RemoveClickHandler(useDonutsParam.UseButton.Get(), &Heron_01_01_Manager::UseDonuts);
  RemoveClickHandler(useSweetParam.UseButton.Get(), &Heron_01_01_Manager::UseSweet);
  RemoveClickHandler(useCakeParam.UseButton.Get(), &Heron_01_01_Manager::UseCake);
}

void Heron_01_01_Manager::OnAnimeStart() {
  SetShown(balloonCandy, false);
  SetShown(balloonIce, false);
  SetShown(balloonSweet, false);
  SetShown(balloonCake, false);
}

// The flag is saved only once the opening has played to its end, so an
// opening cut short plays again.
void Heron_01_01_Manager::OnAnimeEnd() {
  DataManager& data = DataManager::Instance();
  // Gift frames end here too, so the test keeps the flag from being saved again after each gift.
  if (!data.IsClearFlag(kOpeningSeen)) data.SaveFlagStatus(kOpeningSeen, LogicStatus::Clear);
  UpdateScreen();
}

void Heron_01_01_Manager::UseCandy(EventButton* eventButton) { ClickUseButton(useCandyParam, eventButton); }
void Heron_01_01_Manager::UseIce(EventButton* eventButton) { ClickUseButton(useIceParam, eventButton); }
void Heron_01_01_Manager::UseSweet(EventButton* eventButton) { ClickUseButton(useSweetParam, eventButton); }
void Heron_01_01_Manager::UseCake(EventButton* eventButton) { ClickUseButton(useCakeParam, eventButton); }

// The drawing leaves the inventory with this gift, whatever the gift's item.
void Heron_01_01_Manager::UseDonuts(EventButton* eventButton) {
  // A refused tap ends here, before the sound and the removal, so the drawing is kept.
  if (!UsedItem(useDonutsParam)) return;
  PlayTapSound(eventButton);
  ItemManager::Instance().RemoveItem(kDrawing);
  StartSequence(DoAnimation(useDonutsParam.AnimeParamList));
}

void Heron_01_01_Manager::UpdateScreen() {
  const bool a = WasItemUsed(useCandyParam);
  const bool b = WasItemUsed(useIceParam);
  const bool c = WasItemUsed(useDonutsParam);
  const bool d = WasItemUsed(useSweetParam);
  const bool e = WasItemUsed(useCakeParam);
  // Tested from the last gift back, so the furthest step picks the picture. With candy and ice
  // used and the rest not, c is the first miss: cSprite is set, the donuts button shows, and no
  // balloon does.
  SetRoomSprite(e ? fSprite : d ? eSprite : c ? dSprite : b ? cSprite : a ? bSprite : aSprite);
  SetShown(useCandyParam.UseButton, !a);
  SetShown(balloonCandy, !a);
  SetShown(useIceParam.UseButton, a && !b);
  SetShown(balloonIce, a && !b);
  // The lantern can be looked at only during the ice step, as the scar can only during the cake
  // step.
  SetShown(zoomLantern, a && !b);
  SetShown(useDonutsParam.UseButton, b && !c);
  SetShown(useSweetParam.UseButton, c && !d);
  SetShown(balloonSweet, c && !d);
  SetShown(useCakeParam.UseButton, d && !e);
  SetShown(balloonCake, d && !e);
  SetShown(zoomScar, d && !e);
  SetShown(zoomLogic, e);
}

ESCAPE_COMPONENT(Heron_01_01_Manager);

}  // namespace game
